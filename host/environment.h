// What a program that starts others must know about its surroundings: where programs are found,
// environment variables, and the language of the command interpreter.
#pragma once

#include <string>

namespace host {

// The value of an environment variable; empty when it is not set.
std::string variable(const std::string& name);

// Sets it for this process and its children, and tells whether that was possible.
bool set_variable(const std::string& name, const std::string& value);

// The path of this installation's program of that name, or the name itself if it has none.
// Linux has other programs called link and print.
std::string own_program(const std::string& name);

// The name under which a program file is started where it is, without a search along PATH.
std::string local_program(const std::string& file);

// The text as one word of a shell script, quoted if it has to be.
std::string script_word(const std::string& text);

// While this lives, children find the installation's own programs first on PATH.
class OwnProgramsFirst {
 public:
  OwnProgramsFirst();
  ~OwnProgramsFirst();
  OwnProgramsFirst(const OwnProgramsFirst&) = delete;
  OwnProgramsFirst& operator=(const OwnProgramsFirst&) = delete;

 private:
  std::string path_;
};

}  // namespace host
