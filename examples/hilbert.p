PROGRAM hilbert(OUTPUT);
{ The Hilbert matrix H[i, j] = 1 / (i + j - 1) is the classic ill-conditioned matrix: of order }
{ 12 its condition number is about 1E16, so that elimination in double precision loses every }
{ digit. Scaled by lcm(1, ..., 23) = 5354228880 its elements are integers, stored exactly. The }
{ solver proves enclosures of the exact solution of H x = e1 all the same: each printed interval }
{ contains the true component, and the program says so only because the proof succeeded. }
USE i_ari, mv_ari, mvi_ari, lss;

CONST order = 12;
VAR H: RMATRIX[1 .. order, 1 .. order];
    b: RVECTOR[1 .. order];
    x: IVECTOR[1 .. order];
    i, j, err: INTEGER;
BEGIN
  FOR i := 1 TO order DO BEGIN
    FOR j := 1 TO order DO H[i, j] := 5354228880.0 / (i + j - 1);
    b[i] := 0.0
  END;
  b[1] := 1.0;
  LSS(H, b, x, err);
  IF err = 0 THEN BEGIN
    WRITELN('The solution of the scaled Hilbert system of order ', order : 1,
            ' lies, proven, in');
    FOR i := 1 TO order DO
      WRITELN('x[', i : 2, '] in [', x[i].INF, ',', x[i].SUP, ']')
  END
  ELSE WRITELN('No enclosure was proven (error code ', err : 1, ').')
END.
