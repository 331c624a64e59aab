PROGRAM set_arguments;
{ A set value parameter takes every set whose elements have the same host type. }
TYPE small = SET OF 0..10;
     large = SET OF 0..255;
     letters = SET OF 'a'..'z';
VAR s: small; l: large; c: letters; i: INTEGER;
FUNCTION count (x: large): INTEGER;
BEGIN count := 0 END;
BEGIN
  i := count(s);
  i := count(s + l);
  i := count([1, 3..5, i]);
  i := count([]);
  i := count(c);        { error: 1611 at 14:8 text   LETTERS }
  i := count(['a'])     { error: 1611 at 15:8 text   SET }
END.
