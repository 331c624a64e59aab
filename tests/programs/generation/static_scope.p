PROGRAM static_scope(OUTPUT);
{ A routine reaches the variables of the routines around it as they were where it was declared,
  however it is called: directly, through a routine parameter, from inside another routine that
  received it, or again after a call through a parameter. }

{ Knuth's man-or-boy test. }
FUNCTION a(k: INTEGER; FUNCTION x1: INTEGER; FUNCTION x2: INTEGER; FUNCTION x3: INTEGER;
           FUNCTION x4: INTEGER; FUNCTION x5: INTEGER): INTEGER;
  FUNCTION b: INTEGER;
  BEGIN
    k := k - 1;
    b := a(k, b, x1, x2, x3, x4)
  END;
BEGIN
  IF k <= 0 THEN a := x4 + x5 ELSE a := b
END;

FUNCTION one: INTEGER; BEGIN one := 1 END;
FUNCTION minusone: INTEGER; BEGIN minusone := -1 END;
FUNCTION zero: INTEGER; BEGIN zero := 0 END;

{ Both functions are parameters, and one's value is the other's argument. }
FUNCTION compose(FUNCTION f(x: INTEGER): INTEGER; FUNCTION g(x: INTEGER): INTEGER;
                 x: INTEGER): INTEGER;
BEGIN
  compose := f(g(x))
END;

FUNCTION twice(x: INTEGER): INTEGER; BEGIN twice := 2 * x END;

{ A routine that has no frame of its own passes on one that it received. }
PROCEDURE relay(FUNCTION h(x: INTEGER): INTEGER);
  PROCEDURE show; BEGIN WRITE(' ', h(1)) END;
BEGIN
  show
END;

PROCEDURE outer(depth: INTEGER);
  VAR base: INTEGER;
  FUNCTION addbase(x: INTEGER): INTEGER; BEGIN addbase := x + base END;
  FUNCTION scaled(x: INTEGER): INTEGER; BEGIN scaled := x * depth END;
BEGIN
  base := 100 * depth;
  WRITE(' ', compose(addbase, scaled, 5), ' ', compose(twice, addbase, 1));
  relay(addbase);
  { A nested routine called directly after the call through a parameter. }
  WRITE(' ', addbase(7));
  IF depth > 1 THEN outer(depth - 1);
  WRITE(' ', addbase(0))
END;

{ An inner routine assigns the result of the function around it. }
FUNCTION outcome(n: INTEGER): INTEGER;
  PROCEDURE settle; BEGIN outcome := n * n END;
BEGIN
  settle
END;

VAR k: INTEGER;
BEGIN
  FOR k := 0 TO 10 DO WRITE(' ', a(k, one, minusone, minusone, one, zero));
  WRITELN;
  { expect:  1 0 -2 0 1 0 1 -1 -10 -30 -67 }
  outer(2);
  WRITELN;
  { expect:  210 402 201 207 105 202 101 107 100 200 }
  WRITELN(outcome(7));
  { expect: 49 }
END.
