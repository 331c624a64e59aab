PROGRAM integers(OUTPUT);
{ Integer work of four kinds: a sieve of Eratosthenes, sorting, recursion, and DIV and MOD. Each }
{ writes a checksum. It is plain Pascal, and every value stays within the INTEGERs of 16 bits, }
{ so that any Pascal compiler must give the same output. }
CONST limit = 30000;          { of the sieve }
      count = 4000;           { of the list to sort }
      rounds = 40;
      checksum_modulus = 9973;
      multiplier = 171; modulus = 30269; { Wichmann and Hill's first generator, }
      quotient = 177; remainder = 2;     { with modulus = multiplier * quotient + remainder }
TYPE list = ARRAY [1..count] OF INTEGER;
VAR composite: ARRAY [2..limit] OF BOOLEAN;
    numbers: list;
    seed, round, total: INTEGER;

{ The next value of the generator, worked out without leaving 16-bit INTEGERs (Schrage). }
PROCEDURE advance(VAR s: INTEGER);
BEGIN
  s := multiplier * (s MOD quotient) - remainder * (s DIV quotient);
  IF s < 0 THEN s := s + modulus
END;

{ Adds a value to a running checksum, which stays below checksum_modulus. }
PROCEDURE mix(VAR sum: INTEGER; value: INTEGER);
BEGIN
  sum := (sum + value MOD checksum_modulus) MOD checksum_modulus
END;

{ The number of primes up to limit. }
FUNCTION primes: INTEGER;
VAR i, j, found: INTEGER;
BEGIN
  FOR i := 2 TO limit DO composite[i] := FALSE;
  found := 0;
  FOR i := 2 TO limit DO
    IF NOT composite[i] THEN BEGIN
      found := found + 1;
      j := i;
      WHILE j <= limit - i DO BEGIN
        j := j + i;
        composite[j] := TRUE
      END
    END;
  primes := found
END;

{ Sorts a[low..high] into ascending order: quicksort around the middle element. }
PROCEDURE sort(VAR a: list; low, high: INTEGER);
VAR i, j, pivot, t: INTEGER;
BEGIN
  i := low; j := high; pivot := a[(low + high) DIV 2];
  REPEAT
    WHILE a[i] < pivot DO i := i + 1;
    WHILE a[j] > pivot DO j := j - 1;
    IF i <= j THEN BEGIN
      t := a[i]; a[i] := a[j]; a[j] := t;
      i := i + 1; j := j - 1
    END
  UNTIL i > j;
  IF low < j THEN sort(a, low, j);
  IF i < high THEN sort(a, i, high)
END;

{ A checksum of a sorted list, or -1 if it is out of order. }
FUNCTION sorted_sum(VAR a: list): INTEGER;
VAR i, sum: INTEGER;
BEGIN
  sum := 0;
  FOR i := 1 TO count DO mix(sum, a[i] MOD 1000 * (i MOD 7 + 1));
  FOR i := 2 TO count DO
    IF a[i - 1] > a[i] THEN sum := -1;
  sorted_sum := sum
END;

{ Fibonacci's numbers, by the recursion that calls itself most. }
FUNCTION fibonacci(n: INTEGER): INTEGER;
BEGIN
  IF n < 2 THEN fibonacci := n
  ELSE fibonacci := fibonacci(n - 1) + fibonacci(n - 2)
END;

{ The greatest common divisor, by Euclid's recursion. }
FUNCTION gcd(a, b: INTEGER): INTEGER;
BEGIN
  IF b = 0 THEN gcd := a ELSE gcd := gcd(b, a MOD b)
END;

{ Digit sums, quotients and remainders of positive numbers. }
FUNCTION divisions: INTEGER;
VAR i, n, digits, sum: INTEGER;
BEGIN
  sum := 0;
  FOR i := 1 TO limit DO BEGIN
    n := i; digits := 0;
    WHILE n > 0 DO BEGIN
      digits := digits + n MOD 10;
      n := n DIV 10
    END;
    mix(sum, digits + i DIV 7 + i MOD 13 + gcd(i, 360))
  END;
  divisions := sum
END;

PROCEDURE fill(VAR a: list);
VAR i: INTEGER;
BEGIN
  FOR i := 1 TO count DO BEGIN
    advance(seed);
    a[i] := seed
  END
END;

BEGIN
  seed := 1;
  total := 0;
  FOR round := 1 TO rounds DO BEGIN
    mix(total, primes);
    fill(numbers);
    sort(numbers, 1, count);
    mix(total, sorted_sum(numbers));
    mix(total, fibonacci(18));
    mix(total, divisions)
  END;
  WRITELN('primes up to ', limit : 1, ': ', primes : 1);
  WRITELN('fibonacci(18): ', fibonacci(18) : 1);
  WRITELN('checksum: ', total : 1)
END.
