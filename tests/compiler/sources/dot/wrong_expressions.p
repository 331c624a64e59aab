{ #-expressions that the dot-expression compiler rejects: an error of each number }
{ that a source can cause. 2016 and 2023 to 2025 stand for shapes the parser never builds. }
PROGRAM wrong(OUTPUT);
CONST yes = TRUE; half = 0.5; three = 3;
VAR x, y: REAL; k, i, j: INTEGER; b: BOOLEAN;
    d: DOTPRECISION; z: COMPLEX; iv: INTERVAL;
    v, w: RVECTOR[1..3]; A: RMATRIX[1..3, 1..3];
    s: ARRAY [1..3] OF REAL;
    cube: ARRAY [1..2, 1..2, 1..2] OF REAL;
BEGIN
  x := #*(s); { error: 2001 at 11:11 }
  x := #*(v[1..2] * w[1..2]); { error: 2001 at 12:11 } { error: 2001 at 12:21 }
  x := #*(#*(y) + x); { error: 2002 at 13:8 }
  x := #*(x / y); { error: 2003 at 14:13 }
  x := #*(yes); { error: 2004 at 15:11 }
  x := #*(RE(z, z)); { error: 2005 at 16:11 }
  x := #*(RE(x)); { error: 2006 at 17:14 }
  A := #*(TRANSP(v)); { error: 2007 at 18:18 }
  v := #*(RVECTOR(A)); { error: 2008 at 19:19 }
  v := #*(INTVAL(v, x)); { error: 2009 at 20:11 }
  x := #*(FOR i := 1 TO 3 SUM (FOR i := 1 TO 2 SUM (A[i, i]))); { error: 2010 at 21:17 }
  x := #*(iv); { error: 2011 at 22:8 }
  d := #(v); { error: 2012 at 23:8 }
  x := #*(v + x); { error: 2013 at 24:13 }
  x := #*(d * x); { error: 2014 at 25:13 }
  v := #*(v * A); { error: 2015 at 26:13 }
  x := #*(FOR x := 1 TO 3 SUM (v[1])); { error: 1601 at 27:15 } { error: 2017 at 27:17 }
  v := #*(RVECTOR(half)); { error: 2018 at 28:19 }
  x := #*(x * (y + x)); { error: 2019 at 29:18 }
  A := #*(ID(2.0)); { error: 2020 at 30:14 }
  x := #*(b); { error: 2021 at 31:11 }
  x := #*(cube); { error: 1507 at 32:11 } { error: 2022 at 32:11 }
  x := #*(FOR i := 1.5 TO 3 SUM (v[i])); { error: 2026 at 33:20 }
  x := #*(FOR i := 1 TO x SUM (v[i])) { error: 2026 at 34:25 }
END.

