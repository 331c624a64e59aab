MODULE module_uses_itself;
USE module_uses_itself;           { warning: 451 at 2:5 text module_uses_itself } { error: 30003 at 2:5 text module_uses_itself }
END.
