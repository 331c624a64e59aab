MODULE ledger;
{ Exported variables of anonymous structured types, with GLOBAL before the record and without. }
GLOBAL VAR account: GLOBAL RECORD balance: INTEGER END;
GLOBAL VAR rate: RECORD percent: REAL END;
GLOBAL VAR entries: ARRAY [1..2] OF RECORD amount: INTEGER END;
BEGIN
  account.balance := 5; rate.percent := 1.5; entries[1].amount := 7
END.
