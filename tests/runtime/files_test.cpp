// File variables: binding, opening, typed files, temporary files and output that gets lost.
#include <cstring>
#include <functional>
#include <vector>

#include "tests/runtime/text_support.h"

namespace test {
namespace {

// Runs the file routines on small files, typed console input and program arguments, and checks the
// file variables, the text that results and the traps. Tests of program parameters call start
// first, since f_assg and the constructor of Text take their names from rts::binding. Several
// tests use one file variable for a chain of steps, where each step depends on the state that the
// last one left. What happens at the end of a program is tested in a separate process, whose files
// are examined afterwards.
class Files : public TextTest {
 protected:
  // Begins the binding of program parameters to these arguments.
  void start(Words arguments) {
    // The pointers aim at the characters held in words_, so the words must be in place first and
    // stay unchanged while the binding is in use. A second call drops the old pointers, and the
    // new value of the binding also resets its other members.
    words_ = std::move(arguments);
    pointers_.clear();
    for (std::string& word : words_) pointers_.push_back(word.data());
    rts::binding = {.active = true, .arguments = pointers_};
  }

  static std::string console_output_of(auto action) {
    // GoogleTest allows one capture of stdout at a time, so these calls must not be nested.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
  }

 private:
  Words words_;
  std::vector<char*> pointers_;
};

Traps file_trap(Message message) { return {{Trap::File, message}}; }
const Traps name_too_long{{Trap::TooLong, Message::FileNameTooLong}};

TEST_F(Files, ParametersAreBoundByKeyThenByPosition) {
  box.write("data", "x");
  // A key may be a shortened name in either case: "in" serves both INPUT and INFO, while "inputs"
  // is too long for INPUT. An empty value leaves OUTPUT on the console. A and B match no key and
  // take the words without "=" in turn, passing over "other=1".
  start({"other=1", "first", "in=data", "inputs=no", "second", "OUTPUT="});
  f_assg(&f_inpu, "INPUT", 0);
  f_assg(&f_outp, "OUTPUT", 0);
  const Text a("A"), info("INFO"), b("B");
  EXPECT_TRUE(!f_inpu.console_input && f_inpu.win.dow == 'x');
  EXPECT_EQ(f_outp.stream, stdout);
  EXPECT_EQ((Words{a.name, info.name, b.name}), (Words{"first", "data", "second"}));
  // INPUT's variable is global and no destructor closes it, so it is released before it is bound
  // again.
  f_free(&f_inpu);

  // The failed INPUT still uses up its word: had OUTPUT been given "missing", the file could have
  // been created.
  start({"missing", "no/such"});
  EXPECT_EQ(traps_of([] { f_assg(&f_inpu, "INPUT", 0); }),
            file_trap(Message::CannotOpenForReading));
  EXPECT_EQ(traps_of([] { f_assg(&f_outp, "OUTPUT", 0); }),
            file_trap(Message::CannotOpenForWriting));
}

TEST_F(Files, MissingNamesAreAskedFor) {
  // Two lines answer three questions. The carriage return must not become part of the first name,
  // and the third question meets the end of the input, which leaves that file on the console.
  type("given\r\nout\n");
  const std::string prompts = console_output_of([&] {
    start({});
    const Text parameter("P");
    EXPECT_STREQ(parameter.name, "given");
    // Without an active binding the question is for a filename, no longer for a program parameter.
    rts::binding = {};
    f_rwri(&file, "F", nullptr);
    Text unanswered;
    f_rset(&unanswered, "G", nullptr);
    EXPECT_TRUE(unanswered.stream == stdin && unanswered.eoln && !unanswered.eof);
  });
  EXPECT_EQ(prompts,
            "(PASCAL file variable P) \nEnter program parameter : "
            "(PASCAL file variable F) \nEnter filename for output : "
            "(PASCAL file variable G) \nEnter filename for input : ");
  EXPECT_TRUE(box.exists("out"));
}

TEST_F(Files, OptionsReplaceThePrompts) {
  rts::options.no_prompts = true;
  EXPECT_EQ(traps_of([&] { f_rset(&file, "F", nullptr); }), file_trap(Message::FileNotBound));
  start({});
  EXPECT_EQ(traps_of([] { Text(); }), file_trap(Message::ParameterNotBound));
  rts::options.print_parameters = true;
  EXPECT_EQ(console_output_of([&] { f_assg(&file, "DATA", 0); }), "DATA ");
}

TEST_F(Files, NamesHaveALimit) {
  // A name passed as a C string may have 62 characters, one passed as a string 63; each is tried
  // at its limit and one beyond.
  const std::string longest(62, 'n'), longer = longest + "n";
  box.write(longer, "x");
  TrapLog log;
  f_rwri(&file, "F", longest.c_str());
  f_srse(&file, temporary(longer));
  EXPECT_EQ(log.take(), Traps{});
  EXPECT_EQ(file.win.dow, 'x');

  f_rset(&file, "F", longer.c_str());
  EXPECT_EQ(log.take(), name_too_long);
  f_srse(&file, temporary(longer + "n"));
  f_ok24(&file, temporary(longer + "n"), 90);
  EXPECT_EQ(log.take(), (Traps{{Trap::TooLong, Message::StringNameTooLong},
                               {Trap::File, Message::StringNameTooLong}}));
  start({longer});
  type(longer + longer + "\nnext");
  // The comma fixes the order: the first Text takes the only argument, and the second has to ask
  // and gets 126 characters. The capture keeps its question out of the test's output.
  console_output_of([] { Text(), Text(); });
  EXPECT_EQ(log.take(), Traps(2, name_too_long[0]));
  EXPECT_EQ(std::getchar(), 'n');
}

// INPUT, reset by the program, is read from its first character as a named file is; at the start,
// and for another file on the console, the console is at a line end, so that nothing is read
// before the program asks for it and no file takes a character from INPUT.
TEST_F(Files, ResettingInputOnTheConsoleStartsAtItsFirstCharacter) {
  type("ab\n");
  f_assg(&f_inpu, "INPUT", 0);
  EXPECT_TRUE(f_inpu.eoln && f_inpu.win.dow == ' ');
  f_rset(&file, "F", "");
  EXPECT_TRUE(file.eoln && file.win.dow == ' ');
  f_rset(&f_inpu, "INPUT", nullptr);
  EXPECT_TRUE(!f_inpu.eoln && f_inpu.win.dow == 'a');
  // Both variables read the same console, so this one gets the character after the 'a' that INPUT
  // took.
  f_get_(&file);
  EXPECT_TRUE(!file.eoln && file.win.dow == 'b');

  type("");
  f_rset(&f_inpu, "INPUT", nullptr);
  EXPECT_TRUE(f_inpu.eof && f_inpu.eoln);
  f_free(&f_inpu);
}

TEST_F(Files, TypedFilesKeepEveryByte) {
  f_ilof(a_intg) numbers;
  std::memset(&numbers, 0xff, sizeof numbers);  // as a variable on the stack may be
  auto* const f = reinterpret_cast<f_text*>(&numbers);
  f_assg(f, "F", sizeof(a_intg));
  f_rwri(f, "F", "numbers");
  // These bytes are line feeds and carriage returns, which any treatment as text would change; the
  // -1 below consists of 0xff bytes, which a careless read could take for the end of the file.
  a_intg value = 0x0a0d0a0d;
  f_writ(f, &value);
  numbers.win.dow = -1;
  f_put_(f);
  EXPECT_EQ(traps_of([&] { f_wrln(f); }), file_trap(Message::NotATextFile));

  f_rset(f, "F", nullptr);
  value = 0;
  f_read(f, &value);
  // Reset has already loaded the first element into the window, so f_read copies that one and
  // moves the window on to the second.
  EXPECT_EQ(std::pair(value, numbers.win.dow), std::pair(0x0a0d0a0d, -1));
  f_get_(f);
  EXPECT_TRUE(f->eof);

  // Three bytes are too few for one element, so the reset fails as it fills the window.
  box.write("partial", "123");
  EXPECT_EQ(traps_of([&] { f_rset(f, "F", "partial"); }), file_trap(Message::ReadPastEnd));
  EXPECT_EQ(traps_of([&] { f_rset(f, "F", ""); }), file_trap(Message::ConsoleNeedsText));
}

TEST_F(Files, ACharacterArrayGoesToAFileOfChar) {
  // Size 0 would bind a text file; this is a typed file with elements of one character, which
  // f_wrc1 must accept all the same.
  f_assg(&file, "F", sizeof(a_char));
  EXPECT_EQ(written_by([](f_text* f) { f_wrc1(f, reinterpret_cast<const a_char*>("ab"), 2); }),
            "ab");
}

TEST_F(Files, MisuseIsRefused) {
  a_char c;
  // The steps share one variable and run in this order: the first two need it unopened, and the
  // f_wrln after "no/such" needs the failed rewrite before it. A directory and /proc/self/mem can
  // both be opened on Linux, but not read from the start.
  const std::pair<std::function<void(f_text*)>, Message> steps[] = {
      {f_wrln, Message::FileNotOpen},
      {f_get_, Message::FileNotOpen},
      {[&](auto) { f_wrln(reading("x")); }, Message::NotOpenForWriting},
      {[&](auto f) { f_rwrn(f, 8), f_rdh1(f, &c); }, Message::NotOpenForReading},
      {[](auto f) { f_rwrn(f, 3); }, Message::BadRewriteKind},
      {[](auto f) { f_rset(f, "F", "."); }, Message::CannotOpenForReading},
      {[](auto f) { f_rset(f, "F", "/proc/self/mem"); }, Message::ReadFailed},
      {[](auto f) { f_rwri(f, "F", "no/such"); }, Message::CannotOpenForWriting},
      {f_wrln, Message::WriteFailed},
      {[](auto) {
         // The string has length 2, but its leading zero byte ends it at once as a file name.
         f_sexs(temporary({"\0a", 2}));
       },
       Message::EmptyFileName},
      {[](auto f) { f_ok24(f, temporary(""), 90); }, Message::EmptyString},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(traps_of([&] { step.first(&file); }), file_trap(step.second));
  }
}

TEST_F(Files, SystemFilesAndExistence) {
  box.write("local", "x");
  EXPECT_TRUE(f_sexs(temporary("local")));
  EXPECT_FALSE(f_sexs(temporary("absent")));
  // The third argument alone decides: for the same file, 90 comes back with the window filled,
  // while 20 gives 0 and a file at its end.
  EXPECT_EQ(f_ok24(&file, temporary("local"), 90), 90);
  EXPECT_EQ(file.win.dow, 'x');
  EXPECT_EQ(f_ok24(&file, temporary("local"), 20), 0);
  EXPECT_TRUE(file.eof);
}

TEST_F(Files, ATemporaryFileTakesNoNameThatIsInUse) {
  rts::options.no_prompts = true;
  f_rwri(&file, "F", nullptr);
  const std::string first = file.name;
  // A last digit of at most 7 leaves room for later(2), which is then at most 9.
  ASSERT_THAT(first, testing::MatchesRegex("t0000[0-7]"));
  const auto later = [&](int steps) { return first.substr(0, 5) + char(first.back() + steps); };
  // The link points to nothing, so a test that follows it finds the name free, and opening it for
  // writing would create "victim".
  std::filesystem::create_symlink("victim", later(1));

  Text second;
  f_rwri(&second, "G", nullptr);
  f_wrh1(&second, 'x');
  f_rset(&second, "G", nullptr);
  EXPECT_EQ(second.name, later(2));
  EXPECT_EQ(second.win.dow, 'x');
  f_free(&second);
  EXPECT_FALSE(box.exists(later(2)) || box.exists("victim"));
}

TEST_F(Files, ANamedFileIsNotRemovedForHavingFollowedATemporaryOne) {
  start({"kept"});
  Text parameter;
  f_rwrn(&parameter, 8);
  // Copied, because the next rewrite gives the variable another name.
  const std::string scratch = parameter.name;
  f_rwrn(&parameter, 9);
  f_free(&parameter);
  EXPECT_FALSE(box.exists(scratch));
  EXPECT_TRUE(box.exists("kept"));
}

TEST_F(Files, TheEndOfTheProgramSettlesFilesWhoseVariablesAreGone) {
  const auto program = [] {
    for (const bool scratch : {true, false}) {
      auto* const f = static_cast<f_text*>(a_new_(sizeof(f_text)));
      f_assg(f, "F", 0);
      scratch ? f_rwrn(f, 8) : f_rwri(f, "F", "result");
      f_wri1(f, 42);
      // The variable goes without f_free, so a_exit has to flush and remove files without reading
      // it.
      std::free(f);
    }
    a_exit(3);
  };
  EXPECT_EXIT(program(), testing::ExitedWithCode(3), "^$");
  EXPECT_EQ(box.read("result"), "42");
  // Only "result" is left, so the scratch file has been removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

MATCHER(IsOneReportOfLostOutput, "") {
  const std::string& report = arg;
  const std::string message = errors_of([] { rts::e_tmsg(Message::WriteFailed); });
  // The first and the last occurrence coincide only if the message appears exactly once.
  return report.find(message) != std::string::npos && report.find(message) == report.rfind(message);
}

TEST_F(Files, LostOutputIsReportedOnceWheneverItShows) {
  // /dev/full refuses data only when the buffer is written out, so the loss shows at different
  // moments: during a long write, on reset, on release, or not until a_exit.
  const std::function<void(f_text*)> endings[] = {
      [](auto f) { f_wrh2(f, 'x', 100'000); },
      [](auto f) { f_wrr4(f, 1, 1, 100'000, 0); },
      [](auto f) { f_rset(f, "F", "/dev/null"); },
      f_free,
      [](auto) {},
  };
  for (const bool console : {false, true}) {
    for (const auto& ending : endings) {
      const auto program = [&] {
        if (console && !std::freopen("/dev/full", "w", stdout)) return;
        f_rwri(&file, "F", console ? "" : "/dev/full");
        f_wrln(&file);
        ending(&file);
        a_exit(0);
      };
      EXPECT_STOPS(program(), IsOneReportOfLostOutput());
    }
  }
}

TEST_F(Files, PendingOutputAppearsBeforeTheConsoleIsReadOrAnErrorIsWritten) {
  type("7\n");
  const std::function<void(f_text*)> causes[] = {
      [](auto f) { f_rset(f, "G", ""), f_get_(f); },
      [](auto f) { f_rwrn(f, 2), f_wrln(f); },
  };
  for (const auto& cause : causes) {
    const auto program = [&] {
      // Returning fails the test, since EXPECT_EXIT requires the process to end by itself.
      // Redirecting stdout there leaves the test's own output alone.
      if (!std::freopen("console", "w", stdout)) return;
      f_assg(&f_outp, "OUTPUT", 0);
      // Standard output to a file is fully buffered, so this character stays pending until the
      // cause forces it out.
      f_wrh1(&f_outp, '?');
      cause(&file);
      std::_Exit(0);  // flushes nothing
    };
    EXPECT_EXIT(program(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(box.read("console"), "?");
  }
}

}  // namespace
}  // namespace test
