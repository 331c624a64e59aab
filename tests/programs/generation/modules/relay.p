MODULE relay;
{ Passes on a subrange and a constant of an enumeration that another module declares. }
USE palette;
GLOBAL TYPE again = upper;
GLOBAL CONST peak = top;
END.
