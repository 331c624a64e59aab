PROGRAM private_types;
{ Two modules whose interfaces need private types of the same names: neither clashes, and the }
{ program may declare the names itself. }
{ module: scope_private_a }
{ module: scope_private_b }
USE scope_private_a, scope_private_b;
TYPE index = BOOLEAN;
VAR a, a2: reca; b: recb; c: index;
BEGIN
  a := a2;
  c := TRUE
END.
