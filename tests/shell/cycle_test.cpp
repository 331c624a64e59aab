// Dialogues with vint and the real tools: from editing a source through its listing to running
// the program, a module, the batch file, and the ways the listing can fail without losing the
// source.
#include "tests/shell/dialogue.h"

namespace test {
namespace {

// The editor: writes the first version of a source, with an error in a line indented by a TAB, and
// mends that error in the listing.
const std::string editor_script =
    "case \"$1\" in\n"
    "  *.lst) sed -i 's/1 +\\* ;/41 + 1;/' \"$1\" ;;\n"
    "  *) printf 'PROGRAM hello (OUTPUT);\\nVAR i : INTEGER;\\nBEGIN\\n\\ti := 1 +* ;\\n"
    "  WRITELN (%s, i : 1)\\nEND.\\n' \"'hello '\" > \"$1\" ;;\n"
    "esac";

const std::string wrong_source =
    "PROGRAM hello (OUTPUT);\nVAR i : INTEGER;\nBEGIN\n\ti := 1 +* ;\n"
    "  WRITELN ('hello ', i : 1)\nEND.\n";
const std::string mended_source =
    "PROGRAM hello (OUTPUT);\nVAR i : INTEGER;\nBEGIN\n\ti := 41 + 1;\n"
    "  WRITELN ('hello ', i : 1)\nEND.\n";

class Cycle : public Dialogue {
 protected:
  Cycle() {
    write_script("edit", editor_script);
    environment["KORC_EDIT"] = box.path("edit");
  }
};

TEST_F(Cycle, EditCompileMendInTheListingLinkAndRun) {
  // The second listing has nothing left to mend, and keeps the copy of the first version.
  const std::string said = talk("e\nc\nl\ny\nl\nyes\nc\nr\n\n", {"hello.p"});
  EXPECT_THAT(
      said, says({"\nPascal Compilation unsuccessful. \n\n",
                  // quen: the line behind its number, then six blanks and the line's room with
                  // the digit under the ";" that lacks an operand before it.
                  "    4:\t\ti := 1 +* ;\n      \t\t          1 \nError at 1: ",
                  "\nCreating KORVEX listing file\n",
                  "Do you really want your Pascal Source file  hello.p\n"
                  " to be reconstructed from the listing file  hello.lst ?",
                  "\nSaving old pascal source to hello.sav\n", "\nPascal source hello.p updated\n",
                  "\nCreating KORVEX listing file\n", "\nPascal source hello.p updated\n",
                  "Pascal Compiler successful\nC-compiler successful\n\nLinkage complete. \n",
                  "running  hello.exe \n\nhello 42\n"}));
  EXPECT_EQ(said.find("Saving", said.find("Saving") + 1), std::string::npos) << said;
  EXPECT_EQ(box.read("hello.sav"), wrong_source);
  EXPECT_EQ(box.read("hello.p"), mended_source);
  EXPECT_FALSE(box.exists("hello.lst"));  // A good compilation removes the stale listing.
}

TEST_F(Cycle, ListingAndRebuildingWithoutAnEditKeepTheSourceAsItIs) {
  environment["KORC_EDIT"] = "true";
  const std::string sources[] = {
      // Errors on lines with TABs and after empty and blank ones; no line end at the end.
      "PROGRAM t;\n\t{ a TAB }\tVAR\ti : INTEGER;\n\n   \nBEGIN\n\ti := 1 +* ;\t \n\tx\nEND",
      // Lines that look like those the listing generator adds are the user's own in the source.
      "PROGRAM t;\n{\n! Error at 1: in a comment\n!*** so is this\n!    1\n}\nBEGIN\n  y := "
      "1\nEND.\n",
  };
  for (const std::string& source : sources) {
    box.write("t.p", source);
    EXPECT_THAT(talk("c\nl\ny\n", {"t.p"}),
                says({"Pascal Compilation unsuccessful", "\nPascal source t.p updated\n"}));
    EXPECT_EQ(box.read("t.p"), source);
    EXPECT_NE(box.read("t.lst"), source);
    std::filesystem::remove(box.path("t.sav"));
  }

  // Without the name of the source in errmess, the listing is that of the current file.
  box.write("t.p", sources[0]);
  EXPECT_THAT(talk("c\ny sed -i 1d errmess\nl\ny\n", {"t.p"}),
              says({"Creating KORVEX listing file\n", "\nPascal source t.p updated\n"}));
  EXPECT_THAT(box.read("t.lst"), testing::HasSubstr("  \ti := 1 +* ;\t \n!"));
  EXPECT_EQ(box.read("t.p"), sources[0]);
}

TEST_F(Cycle, AListingThatFailsLeavesTheSourceAsItWas) {
  struct Case {
    const char* what;
    std::string setup;  // A command of sh in the sandbox.
    std::string editor;
    std::string source, typed;
    Words said;
  };
  const Case cases[] = {
      {"the listing generator cannot write",
       "mkdir hello.lst",
       editor_script,
       wrong_source,
       "c\nl\n",
       {"\nListing generator returned with return code "}},
      {"the copy cannot be made",
       "mkdir hello.sav",
       editor_script,
       wrong_source,
       "c\nl\ny\n",
       {"Saving old pascal source to hello.sav\nFailed to save source file\n"}},
      {"the editor removed the listing",
       "",
       "rm \"$1\"",
       wrong_source,
       "c\nl\ny\n",
       {"\nSource rebuilder returned with return code 1.\n"}},
      {"the user does not confirm",
       "",
       editor_script,
       wrong_source,
       "c\nl\nn\n",
       {" to be reconstructed"}},
      {"the compilation succeeded",
       "",
       editor_script,
       mended_source,
       "c\nc\nl\n",
       {"Linkage complete", " No listing to edit\n"}},
  };
  for (const Case& each : cases) {
    for (const char* made : {"hello.lst", "hello.sav", "errmess"})
      std::filesystem::remove_all(box.path(made));
    write_script("edit", each.editor);
    box.write("hello.p", each.source);
    if (!each.setup.empty()) box.run({"sh", "-c", each.setup});

    const std::string said = talk(each.typed, {"hello.p"});
    EXPECT_THAT(said, testing::AllOf(says(each.said), lacks("updated"))) << each.what;
    EXPECT_EQ(box.read("hello.p"), each.source) << each.what;
  }
}

TEST_F(Cycle, AStepSucceedsOnlyByMakingItsOutputAnew) {
  // Old results of every step are at hand; the C compiler says yes but makes nothing.
  for (const char* old : {"hello.c", "hello.obj", "hello.exe"}) box.write(old, "old");
  box.write("hello.p", mended_source);
  environment["CC"] = "true";
  EXPECT_THAT(talk("c\n", {"hello.p"}),
              testing::AllOf(says({"Pascal Compiler successful\n",
                                   "\nC-compiler unsuccessful : errors occured in compile\n"}),
                             lacks("Linkage")));

  environment.erase("CC");
  for (const char* old : {"hello.c", "hello.obj", "hello.exe"}) box.write(old, "old");
  box.write("hello.p", wrong_source);
  EXPECT_THAT(talk("c\n", {"hello.p"}),
              testing::AllOf(says({"\nPascal Compilation unsuccessful. \n\n"}), lacks("C-comp")));
}

TEST_F(Cycle, AModuleIsCompiledAndUsedAndTheBatchFileBuildsTheProgram) {
  box.write("twice.p",
            "MODULE twice;\nGLOBAL FUNCTION double (x: INTEGER): INTEGER;\n"
            "BEGIN double := 2 * x END;\nEND.\n");
  box.write("usetwice.p",
            "PROGRAM usetwice (OUTPUT);\nUSE twice;\n"
            "BEGIN WRITELN (double (21) : 1) END.\n");
  EXPECT_THAT(talk("f0\nc\nb\nf1\nc\nrr\nb\ny rm usetwice.obj usetwice.exe\ny sh zamb.bat\n"
                   "y ./usetwice.exe\n",
                   {"twice.p", "usetwice.p"}),
              says({"C-compiler successful\n\ntwice is module : no linker call\n",
                    "  Current file is twice.p\n",
                    " No pascal program compiled. First compile a KORVEX main program.\n",
                    "Linkage complete. \n", "running  usetwice.exe \n\n42\n",
                    "Option file  zamb.opt  created for program  usetwice.exe\n"
                    "Batch  file  zamb.bat  created for program  usetwice.exe\n",
                    "running  sh zamb.bat\n\n\n", "running  ./usetwice.exe\n\n42\n"}));
  EXPECT_EQ(box.read("zamb.bat"), "cl /c /AL usetwice.c  \nlink  /st:4096/se:256\n");

  // The response file: the modules' objects, the program twice, the libraries, the options.
  const Words objects = lines_of(box.read("linkinfo"));
  ASSERT_EQ(objects.size(), 3u);
  ASSERT_EQ(objects[0], "usetwice.obj");
  const auto response = [&](const std::string& twice_object, const std::string& twice_library) {
    std::string text;
    for (size_t i = 1; i < objects.size(); ++i) {
      const std::string module = objects[i].substr(0, objects[i].size() - 4);
      if (module != "twice") text += module + "+\n";
      if (module == "twice") text += twice_object;
    }
    return text + "usetwice\nusetwice\n\n" + twice_library + (system_dir / "cl_rts.lib").string() +
           "\n/st:4096/se:256\n";
  };
  EXPECT_EQ(box.read("zamb.opt"), response("twice+\n", ""));
  box.write("twice.lib", "");
  talk("b\n", {"usetwice.p"});
  EXPECT_EQ(box.read("zamb.opt"), response("", "twice.lib+\n"));
  std::filesystem::remove(box.path("twice.lib"));
  box.write("twice.0", "");
  talk("b\n", {"usetwice.p"});
  EXPECT_EQ(box.read("zamb.opt"), response("", ""));
}

TEST_F(Cycle, NamesWithBlanksAndDashesGoThroughEveryStep) {
  // A name that begins with "-" is an option of vint, unless it is given with its directory. One
  // that begins with three numbers must not make errmess look as if it named no source, or quen
  // would list what is typed to vint.
  for (const std::string name : {"my prog", "2024 01 05 notes", "./-x"}) {
    box.write(name + ".p", wrong_source);
    EXPECT_THAT(talk("c\nl\ny\nc\nr\n\nb\ny sh zamb.bat\n", {name + ".p"}),
                says({"Pascal Compilation unsuccessful", "    4:\t\ti := 1 +* ;\n",
                      "Pascal source " + name + ".p updated", "Linkage complete",
                      "running  " + name + ".exe \n\nhello 42\n", "Batch  file  zamb.bat  created",
                      "running  sh zamb.bat\n\n\n"}))
        << name;
    EXPECT_EQ(box.read(name + ".p"), mended_source) << name;
  }
  EXPECT_EQ(box.read("zamb.bat"), "cl /c /AL -x.c  \nlink  /st:4096/se:256\n");
}

}  // namespace
}  // namespace test
