// The shell's prompts, file table, help pages and children: all that needs no compiler.
#include "tests/shell/dialogue.h"

namespace test {
namespace {

class Commands : public Dialogue {};

const std::string pause_text = "<<< Press the RETURN key to continue >>>";
const std::string menu_text = "KORVEX Development System\n";

TEST_F(Commands, AsksForWhatItWasNotGiven) {
  // Without the fixture's KORC_EDIT the shell must ask for an editor. The dialogue uses type and
  // not talk because the first lines answer its questions: the leading "d" of talk would become
  // the editor's name. The printenv at the end shows that the answer also reaches the children's
  // environment.
  environment.clear();
  EXPECT_THAT(type("echo it's\nnotes\n\nd\ne\ny printenv KORC_EDIT\n", {}),
              says({"\n   KORVEX to C   Development System\n\n",
                    "Currently empty  Editorname \nEnter new value for  Editorname  : ",
                    " Put the command \n    export KORC_EDIT='echo it'\\''s'\n"
                    " into your  ~/.profile  to suppress this request.\n",
                    "Enter new value for  Filename  : ", pause_text, "  Current file is notes\n",
                    "it's notes\n", "\necho it's\n"}));
  // Here no editor is named. If the file name were run as the command instead, the tool true would
  // return 0 and not -1.
  EXPECT_THAT(type("\nd\ne\n", {"true"}), says({"Editor returned with return code -1."}));
}

TEST_F(Commands, EndOfInputEndsItAtAnyPrompt) {
  // Each text stops at a different prompt. The check for status 0 inside type does the rest, which
  // is why the two calls below need no expectation of their own.
  for (const char* text : {"", "f\n", "fn\n", "h\n", "r\n", "d\n?\n"})
    EXPECT_THAT(talk(text), lacks("running")) << text;
  type("", {});
  // Eleven names are one more than the table holds, so the input ends while the table is being
  // filled.
  type("", Words(11, "a"));
  // The last line has no line end and must still be carried out, with no further prompt after it.
  // If the editor did not run, find gives npos and substr throws, so the test fails then too.
  const std::string last_line_used = talk("e last");
  EXPECT_THAT(last_line_used.substr(last_line_used.find("edit(last)")), lacks("Command"));
  EXPECT_THAT(talk("Q\ne\n"), lacks("edit("));
}

TEST_F(Commands, DisplayModeWaitsOnlyWhenThereIsSomethingToRead) {
  // The pause reads a whole line, so "q is swallowed" continues the dialogue and does not end the
  // shell. The empty line further on answers the pause after the unknown command.
  EXPECT_THAT(type("e\nq is swallowed\nfq\nx\n\nq\n", {"a.p"}),
              says({menu_text, "edit(a.p)\n   <<< Check for errormessages and then >>>", pause_text,
                    menu_text, "Current filename is  a.p\n\n   " + menu_text,
                    "Unknown command: x = 0x78\n", pause_text, menu_text}));
  EXPECT_THAT(talk("e\n?\n"), testing::AllOf(lacks("<<<"), lacks("\033")));
  EXPECT_THAT(type("e\n\n", {"a.p"}), lacks("\033"));  // cls leaves a pipe alone.
}

TEST_F(Commands, FilesAreClassifiedAndRemembered) {
  for (const char* name : {"b.p", "m.p", "m.mod"}) box.write(name, "");
  // The name b finds b.p, and m finds m.p, which counts as a module because m.mod lies beside it.
  // The option -x takes no place in the table, so c.mod has number 3, and as the last name it is
  // the current file. At the end f9 asks for a place that is not filled, and "my notes" stays
  // current.
  EXPECT_THAT(talk("f\n?\np\nfm\nF 0\nfo\nf n my notes\nf9\n", {"a.p", "b", "-x", "m", "c.mod"}),
              says({"is c.mod\n",
                    " P  =  switch to pascal Program b.p\n"
                    " M  =  switch to pascal Module  m.p\n"
                    " O  =  switch to Other file     c.mod\n"
                    " 0  =  switch to       file     a.p\n"
                    " 1  =  switch to       file     b.p\n"
                    " 2  =  switch to       file     m.p\n"
                    " 3  =  switch to       file     c.mod\n"
                    " N  =  enter new file name\n"
                    "File specification (p/m/o/n/h/q) or ? for help : ",
                    "keep the current file", "is b.p\n", ":   Current file is m.p\n", "is a.p\n",
                    "is a\n", "is my notes\n", "is my notes\n"}));
}

TEST_F(Commands, AFullTableAsksForRoom) {
  Words names;
  for (char letter = 'a'; letter <= 'k'; ++letter) names.push_back(letter + std::string(".p"));
  // The table has places 0 to 9. The eleventh name, k.p, needs one of them: x is refused and asked
  // again, then 3 puts k.p where d.p was.
  EXPECT_THAT(type("x\n3\nd\nr 1 2\nf\nq\n", names),
              says({"Only  10  filenames", "  9  =  j\n", "number(s)? ", "number(s)? ",
                    " No program to run.", ":  0  =  ", " 3  =  switch to       file     k.p\n"}));
  names.push_back("never.p");
  // The answer s ends the taking of names: d.p keeps its place, and never.p is not even mentioned.
  EXPECT_THAT(type("s\nd\nf\nq\n", names), testing::AllOf(says({"d.p\n"}), lacks("never")));
}

TEST_F(Commands, EveryCommandHasAHelpPageThatFitsTheScreen) {
  // The braces make a string of two characters without a line end, so the end of the input also
  // ends the command.
  for (const char letter : std::string("fepcmbryqdhol"))
    EXPECT_THAT(talk({'h', letter}),
                says({std::string(": \n   ") + letter + "  ", "back in the main menu."}));
  // There is no page for z, so the way back to the main menu follows the prompt at once.
  EXPECT_THAT(talk("?\nh\n?\nz\n"), says({"Capitals do", "Type the letter", "Help on (",
                                          "Type the letter", ": \nNow you are back"}));
}

TEST_F(Commands, ALocalHelpFileIsShownPageByPage) {
  std::string text = "x\n.x ignored\n";
  for (int line = 1; line <= 49; ++line) text += std::to_string(line) + "\n";
  box.write("vint.hlp", text + ".y\nother\n");
  const std::string more = " <<< Press the RETURN key to continue  or  q RETURN to quit >>>\n";
  EXPECT_THAT(talk("hx\n\nquit\nhx\n\n\n"),
              says({"Local help file found. \n", ": 1\n", "24\n" + more + "25\n",
                    "48\n" + more + "\nNow", "48\n" + more + "49\n\nNow"}));
}

TEST_F(Commands, NamesStayWholeAndParametersAreSplit) {
  const std::string long_word(100'000, 'w');
  write_script("my prog.exe", "printf '<%s>' \"$@\"; exit 3");
  // The editor's printf would repeat its format for a second argument, so "edit(my prog.p)" proves
  // that the name went over as one. The "./" keeps a name that begins with a dash from being taken
  // as an option, and neither ; nor * means anything to a shell here. RR runs the program again
  // with the parameters of the last run, and a plain r shows them and asks for new ones.
  EXPECT_THAT(talk("e\ne -a; b\nr 1  2 3 4 5 6 7 8 9 *\nRR\nr\n" + long_word + "\n", {"my prog.p"}),
              says({"edit(my prog.p)", "edit(./-a; b)", "running  my prog.exe 1  2 3", "<1><2>",
                    "<9><*>", "\nmy prog.exe returned with return code 3.\n", "<9><*>",
                    "Current  Program parameters  is \"1  2", "<" + long_word + ">"}));
  EXPECT_THAT(talk("rr\n"), says({"prog.exe returned with return code -1.\n No program to run."}));
}

// "b" and "l" work on the unit that korc last compiled, which need not be the current file: they
// turn to it when the table knows it, and otherwise touch nothing.
TEST_F(Commands, BatchAndListingTurnToTheUnitThatWasCompiled) {
  box.write("linkinfo", "a.obj\n");
  box.write("errmess", "other.p\n1201 2 1\n");
  // The current file is b.p, the last one given. The b command turns to a, which linkinfo names.
  // The l command finds other.p in errmess, which is not in the table, so a.p stays current and no
  // listing is made.
  const std::string said = talk("b\nl\n", {"a.p", "b.p"});
  EXPECT_THAT(said, says({"Warning: Program  a  is  not  the current main program  b\n",
                          "\nCurrent file changed to a.p\n",
                          "Batch  file  zamb.bat  created for program  a.exe\n",
                          "  Current file is a.p\n", "\nFirst use the command   F N other\n",
                          " or recompile a\n", "  Current file is a.p\n"}));
  EXPECT_THAT(said, lacks("Creating KORVEX listing file"));
  EXPECT_THAT(box.read("zamb.bat"), testing::StartsWith("cl /c /AL a.c  \n"));

  // korc is given a name that begins with a digit behind "./", which errmess then shows.
  box.write("1 2 3 x.p", "PROGRAM x;\nBEGIN\nEND.\n");
  box.write("errmess", "./1 2 3 x.p\n1201 2 1\n");
  // The table has this name without the "./", and l must still find it there. The n declines the
  // rebuilding, so the source is not replaced.
  EXPECT_THAT(talk("l\nn\n", {"1 2 3 x.p", "a.p"}),
              says({"\nCurrent file changed to 1 2 3 x.p\n", "Creating KORVEX listing file\n"}));
  EXPECT_THAT(box.read("1 2 3 x.lst"), testing::HasSubstr("  BEGIN\n! 1     \n"));
}

TEST_F(Commands, AChildGetsTheRestOfTheInputAndTheInterrupt) {
  // The script interrupts both its parent, the shell, and itself. Code 130 is 128 plus 2, the
  // number of SIGINT. The line "q for the child" would end the shell if it had read that line
  // itself, and the e after it shows that the shell lives on and has its place in the input.
  write_script("prog.exe", "read line; echo \"got $line\"; kill -INT $PPID $$; echo survived");
  EXPECT_THAT(talk("rr\nq for the child\ne\n"),
              says({"got q for the child\n\nprog.exe returned with return code 130.", "edit("}));
}

TEST_F(Commands, SystemCommands) {
  environment["SHELL"] = "/bin/cat";
  write_script("here", "true");
  // The export must change the shell's own environment, or the next child would not see "b c". The
  // script here exists and may be run, but a plain name is looked up in PATH, not in the current
  // directory. A bare y starts $SHELL, and cat as that shell copies the rest of the input.
  EXPECT_THAT(talk("y export A=b c\ny printenv A\ny here\ny\nto the shell\n"),
              says({"running  printenv A\n\nb c\n", "System call returned with return code -1.",
                    "Type  exit  to return", "to the shell\n"}));
}

TEST_F(Commands, PrintingGoesToTheSpoolerAndNotToAnotherPrint) {
  // Only the sandbox's tools can be found now. The scripts still run, because they name /bin/sh by
  // its full path and echo is built into it.
  environment["PATH"] = box.path("tools");
  write_script("tools/print", "echo wrong");
  EXPECT_THAT(talk("p\n"), says({"Print returned with return code 1.", "neither lp nor lpr"}));
  write_script("tools/lpr", "echo \"spooled <$1>\"");
  // Without a name p prints the current file; "a b" reaches the spooler as one argument.
  EXPECT_THAT(talk("p\np a b\n"), says({"spooled <prog.p>", "spooled <a b>"}));
}

}  // namespace
}  // namespace test
