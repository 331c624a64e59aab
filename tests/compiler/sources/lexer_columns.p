PROGRAM columns;
VAR i: INTEGER;
BEGIN { warning: 902 at 4:255 } { warning: 902 at 4:255 } { warning: 902 at 4:255 }
  i :=                                                                                                                                                                                                                                                          1 + 2
END.
