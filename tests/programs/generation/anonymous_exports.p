PROGRAM anonymous_exports(OUTPUT);
{ The fields of an exported variable of an anonymous record type are reached from a user. }
{ module: ledger }
USE ledger;
BEGIN
  account.balance := account.balance + 1;
  rate.percent := rate.percent * 2;
  entries[2].amount := entries[1].amount + account.balance;
  WRITELN(account.balance:2, rate.percent:4:1, entries[2].amount:3)
  { expect:  6 3.0 13 }
END.
