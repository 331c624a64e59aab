MODULE scope_private_b;
{ Private types named as in scope_private_a, and of other structure. }
TYPE index = CHAR;
  inner = RECORD k: index END;
GLOBAL TYPE recb = RECORD i: inner END;
END.
