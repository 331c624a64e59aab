MODULE palette;
{ Enumerations whose constants and subranges a user imports: an exported one, a private one that
  only a subrange and a constant show, and one without a name. }
GLOBAL TYPE colour = (red, green, blue, white);
GLOBAL TYPE middle = green..blue;
GLOBAL TYPE tone = GLOBAL ARRAY [green..blue] OF INTEGER;
GLOBAL CONST best = blue;
GLOBAL VAR favourite: colour;
GLOBAL VAR centre: middle;

TYPE level = (low, medium, high);
GLOBAL TYPE upper = medium..high;
GLOBAL CONST top = high;

GLOBAL VAR unnamed: (first, second, third);
GLOBAL CONST runner_up = second;

BEGIN
  favourite := green; centre := blue; unnamed := third
END.
