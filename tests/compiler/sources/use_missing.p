PROGRAM usemissing;
USE nosuch;                       { error: 30003 at 2:5 text nosuch }
BEGIN
END.
