MODULE shapes;
{ A small module for the programs that use it. }
GLOBAL TYPE point = GLOBAL RECORD x, y: INTEGER END;
GLOBAL FUNCTION norm1 (p: point): INTEGER;
BEGIN
  norm1 := ABS(p.x) + ABS(p.y)
END;
END.
