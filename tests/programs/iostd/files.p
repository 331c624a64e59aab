PROGRAM files(INPUT, OUTPUT);
USE iostd;
{ The text files of iostd: a temporary file, files named by a STRING, the console by kind, and
  the system's own files. The program reads its own source, which lies beside it. }
VAR f, g: TEXT;
    line: STRING;
    name: STRING;

BEGIN
  REWRITE(f, 8);
  WRITELN(f, 'first');
  WRITE(f, 'second');
  RESET(f);
  READ(f, line); READLN(f);
  WRITE(line, ' ');
  READ(f, line);
  WRITELN(line, ' ', EOF(f));
  { expect: first second TRUE }

  name := 'files.p';
  WRITELN(FILEEXISTS(name), ' ', FILEEXISTS('no such file'), ' ', FILEEXISTS('files.p'));
  { expect: TRUE FALSE TRUE }
  RESET(g, name);
  READ(g, line);
  WRITELN(line);
  { expect: PROGRAM files(INPUT, OUTPUT); }

  { An empty name is the console input, which starts at the end of a line, as INPUT does; kind 1
    is the console output. }
  RESET(g, '');
  READLN(g);
  READ(g, line);
  REWRITE(f, 1);
  WRITELN(f, '[', line, ']');
  { input: typed }
  { expect: [typed] }

  { The message texts are among the system's files; a name that is nowhere gives 0. }
  WRITELN(RESETSYSTEM(g, 'errtext', 20) > 0, ' ', RESETSYSTEM(g, 'no such file', 20));
  { expect: TRUE 0 }
END.
