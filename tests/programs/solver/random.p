PROGRAM random(OUTPUT);
{ RANDOM draws twelve decimals from its seed and leaves the seed at the last six of them. The }
{ expected numbers follow the generator's formula step by step in exact rational arithmetic, and }
{ again in doubles rounded to nearest; both give these digits. }
USE demouse;
VAR seed, r, lowest, highest: REAL;
    i: INTEGER;
BEGIN
  { the stream of the demonstration program }
  seed := 0.625813;
  FOR i := 1 TO 12 DO BEGIN
    r := RANDOM(seed);
    WRITELN(r : 16 : 12, seed : 10 : 6)
  END;
  { expect:   0.559595386156  0.386156 }
  { expect:   0.405271362689  0.362689 }
  { expect:   0.319175033950  0.033950 }
  { expect:   0.061702259100  0.259100 }
  { expect:   0.453679917159  0.917159 }
  { expect:   0.119306198524  0.198524 }
  { expect:   0.743475074882  0.074882 }
  { expect:   0.677293910779  0.910779 }
  { expect:   0.464673768420  0.768420 }
  { expect:   0.544293417628  0.417628 }
  { expect:   0.567440420733  0.420733 }
  { expect:   0.372713918870  0.918870 }

  { the ends of the seed's range }
  seed := 0.0;
  r := RANDOM(seed);
  WRITELN(r : 16 : 12, seed : 10 : 6);
  { expect:   0.256871875595  0.875595 }
  seed := 0.999999;
  r := RANDOM(seed);
  WRITELN(r : 16 : 12, seed : 10 : 6);
  { expect:   0.603612801833  0.801833 }

  { a thousand draws stay in [0, 1); the last and the extremes of them }
  seed := 0.625813;
  lowest := 1.0;
  highest := 0.0;
  FOR i := 1 TO 1000 DO BEGIN
    r := RANDOM(seed);
    IF r < lowest THEN lowest := r;
    IF r > highest THEN highest := r
  END;
  WRITELN(r : 16 : 12, lowest : 16 : 12, highest : 16 : 12);
  { expect:   0.436656502295  0.000599412220  0.999203397172 }
END.
