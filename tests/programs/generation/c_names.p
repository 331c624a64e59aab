PROGRAM c_names(OUTPUT);
{ Names that C knows already, as the header of the run time or the C compiler defines them or
  keeps them for itself, given to everything that can have a name, at the unit level and in a
  routine; and operators that take their result variable's name in C with option r off, and call
  themselves, beside a variable and locals of that name. }
CONST __FILE__ = 7;
TYPE NULL = 0..99;
     _LP64 = (EOF, BUFSIZ, __SIZE_TYPE__);
     __STDC__ = RECORD NULL, __LINE__: INTEGER; CASE __GNUC__: BOOLEAN OF TRUE: (EOF: CHAR) END;
VAR NULL_: NULL;
    __LINE__: _LP64;
    __DATE__: __STDC__;
    RES: INTEGER;

{ a + TRUE is a + (a + FALSE), which is a + a. }
OPERATOR + (a: INTEGER; b: BOOLEAN) RES: INTEGER;
BEGIN IF b THEN RES := a + (a + FALSE) ELSE RES := a END;

FUNCTION __TIME__(NULL: NULL; EOF: _LP64): INTEGER;
VAR _Z, __COUNTER__: INTEGER;
    RES: INTEGER;
BEGIN
  _Z := NULL; __COUNTER__ := ORD(EOF); RES := 10 + TRUE;
  __TIME__ := _Z * 100 + __COUNTER__ * 10 + RES
END;

BEGIN
  NULL_ := __FILE__; __LINE__ := __SIZE_TYPE__;
  __DATE__.NULL := 1; __DATE__.__LINE__ := 2; __DATE__.__GNUC__ := TRUE; __DATE__.EOF := 'e';
  RES := 2 + TRUE;
  WRITELN(NULL_, ORD(__LINE__), ' ', __DATE__.NULL + __DATE__.__LINE__, __DATE__.EOF, RES);
  { expect: 72 3e4 }
  WRITELN(__TIME__(3, BUFSIZ));
  { expect: 330 }
END.
