MODULE Module_Named_Otherwise;     { error: 1047 at 1:8 }
END.
