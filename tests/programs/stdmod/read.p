PROGRAM read(INPUT, OUTPUT);
{ READ of a REAL converts the exact decimal number and rounds it once: to nearest, or down or up
  when a rounding is given, so that the two directed readings enclose the number. READ of a STRING
  takes the rest of the line, as much as the string holds. }
VAR low, near, high: REAL;
    i, j: INTEGER;
    scratch: TEXT;
    word: STRING[5];
    line: STRING;

PROCEDURE show(x: REAL); BEGIN WRITE(x : 26) END;

BEGIN
  FOR i := 1 TO 6 DO BEGIN
    READ(low : -1, near, high : 1);
    show(low); show(near); show(high);
    IF (low > near) OR (near > high) THEN WRITE(' unordered');
    WRITELN
  END;
  { input: 0.1 0.1 0.1 }
  { input:   -0.1 -0.1 }
  { input:  -0.1 2.5E3 2.5e3 2.5E+3 }
  { input: 123456789012345678901234567890 123456789012345678901234567890 }
  { input: 123456789012345678901234567890 -7.0000000000000000000000001e-5 }
  { input: -7.0000000000000000000000001e-5   -7.0000000000000000000000001E-5 1e-320 1e-320 1E-320 }
  { expect:  9.999999999999999167E-002 1.000000000000000056E-001 1.000000000000000056E-001 }
  { expect: -1.000000000000000056E-001-1.000000000000000056E-001-9.999999999999999167E-002 }
  { expect:  2.500000000000000000E+003 2.500000000000000000E+003 2.500000000000000000E+003 }
  { expect:  1.234567890123456779E+029 1.234567890123456779E+029 1.234567890123456955E+029 }
  { expect: -7.000000000000000742E-005-6.999999999999999387E-005-6.999999999999999387E-005 }
  { expect:  9.999888671826830054E-321 9.999888671826830054E-321 1.000482932828524252E-320 }

  { INTEGERs are read up to their greatest magnitude, after blanks or tabs. }
  READ(i, j);
  WRITELN(i, ' ', j);
  { input: -2147483648	2147483647 }
  { expect: -2147483648 2147483647 }

  { A zero is a zero whatever its exponent, and the exponent of a number may be made up for by }
  { its leading zeros. }
  READ(low, near, high);
  WRITELN(low, near, high);
  WRITELN(0e401, RVAL('0e401', 0), RVAL('-0.0e-3080', 1));
  { input: 	0e3090 -0.0e-3080 0.0000000001e309 }
  { expect:  0.000000000000000E+000 0.000000000000000E+000 1.000000000000000E+299 }
  { expect:  0.000000000000000E+000 0.000000000000000E+000 0.000000000000000E+000 }

  { The least REAL written with all 1100 places of its 751 digits reads back as itself. }
  REWRITE(scratch, 'scratch.txt');
  WRITELN(scratch, 5e-324 : 1 : 1100);
  RESET(scratch, 'scratch.txt');
  READ(scratch, low);
  WRITELN(low = 5e-324, ' ', low > 0.0);
  { expect: TRUE TRUE }

  READLN;
  READ(word);
  READ(line);
  WRITELN('[', word, '][', line, '] ', LENGTH(line), ' ', EOLN);
  { input: hello world }
  { expect: [hello][ world] 6 TRUE }
  READLN;
  READ(line);
  WRITELN('[', line, '] ', LENGTH(line), ' ', EOLN);
  { input: }
  { expect: [] 0 TRUE }
  READLN;
  READ(line);
  WRITELN('[', line, '] ', EOF);
  { input:   two  blanks }
  { expect: [  two  blanks] FALSE }
END.
