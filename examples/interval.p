PROGRAM interval (OUTPUT);
{ p(x) = x^6 - 6x^5 + 15x^4 - 20x^3 + 15x^2 - 6x + 1 is (x - 1)^6, which is never negative. }
{ Near x = 1 its terms cancel almost entirely, and what is left is smaller than the rounding }
{ errors made on the way. Evaluated in REALs, p(x) comes out as a number that looks as good as }
{ any other, and here some of them are negative. Evaluated in intervals, the same formula gives }
{ an interval that is sure to hold p(x): where it holds zero, the arithmetic says that it }
{ cannot tell the sign; where it lies above zero, it proves that p(x) is positive. }
USE i_ari;
CONST degree = 6;
VAR coefficient: ARRAY [0..degree] OF REAL;
    k, j: INTEGER;
    x, value: REAL;
    enclosure: INTERVAL;
BEGIN
  coefficient[6] := 1; coefficient[5] := -6; coefficient[4] := 15; coefficient[3] := -20;
  coefficient[2] := 15; coefficient[1] := -6; coefficient[0] := 1;
  WRITELN('      x          p(x) in REALs    p(x) in intervals');
  FOR k := 0 TO 8 DO BEGIN
    x := 1 + k * 0.001;
    { Horner's rule, once in points and once in intervals }
    value := coefficient[degree];
    enclosure := coefficient[degree];
    FOR j := degree - 1 DOWNTO 0 DO BEGIN
      value := value * x + coefficient[j];
      enclosure := enclosure * x + coefficient[j]
    END;
    WRITE(x : 12 : 9, ' ', value : 15 : 0, '   ', enclosure : 10 : 0);
    IF enclosure = 0.0 THEN WRITELN('  zero')
    ELSE IF 0.0 IN enclosure THEN WRITELN('  sign unknown')
    ELSE IF INF(enclosure) > 0 THEN WRITELN('  positive')
    ELSE WRITELN('  negative')
  END
END.

{ It prints: }
{ expect:       x          p(x) in REALs    p(x) in intervals }
{ expect:  1.000000000  0.0000000E+000   [ 0.00E+000, 0.00E+000]  zero }
{ expect:  1.001000000 -6.6613381E-016   [-2.67E-015, 3.78E-015]  sign unknown }
{ expect:  1.002000000 -6.6613381E-016   [-1.56E-015, 4.78E-015]  sign unknown }
{ expect:  1.003000000  2.2204460E-015   [-4.22E-015, 4.00E-015]  sign unknown }
{ expect:  1.004000000  5.3290705E-015   [ 7.77E-016, 7.22E-015]  positive }
{ expect:  1.005000000  1.5321078E-014   [ 1.35E-014, 1.99E-014]  positive }
{ expect:  1.006000000  4.7517545E-014   [ 4.39E-014, 5.03E-014]  positive }
{ expect:  1.007000000  1.1735057E-013   [ 1.14E-013, 1.22E-013]  positive }
{ expect:  1.008000000  2.6134650E-013   [ 2.58E-013, 2.66E-013]  positive }
