MODULE scope_private_a;
{ Private types that the interface reaches, one through the other. scope_private_b has the same. }
TYPE index = 1..10;
  inner = RECORD k: index END;
GLOBAL TYPE reca = RECORD i: inner END;
END.
