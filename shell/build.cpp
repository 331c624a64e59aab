// The build steps, and the response and batch files that are made from linkinfo.
#include "shell/build.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/environment.h"
#include "host/process.h"
#include "host/response.h"
#include "shell/children.h"
#include "shell/configuration.h"
#include "shell/files.h"

namespace vint {
namespace {

namespace fs = std::filesystem;

constexpr const char* run_time_library = "cl_rts.lib";

// A file that a step is to make, as it was before the step: an old one must not pass for success.
class Output {
 public:
  explicit Output(const std::string& name) : name_(name), before_(written_at()) {}

  bool is_new() const {
    const auto now = written_at();
    return now && now != before_;
  }

 private:
  std::optional<fs::file_time_type> written_at() const {
    std::error_code missing;
    const fs::file_time_type time = fs::last_write_time(name_, missing);
    return missing ? std::nullopt : std::optional(time);
  }

  std::string name_;
  std::optional<fs::file_time_type> before_;
};

bool succeeded(host::Exit exit, const Output& output) {
  return configuration.judge_by_exit_code ? exit.code == 0 : exit.finished && output.is_new();
}

bool run_step(const char* tool, const host::Command& arguments, const std::string& output_file) {
  const Output output(output_file);
  return succeeded(run_tool(tool, arguments), output);
}

void report(const char* text) {
  if (configuration.report_steps) std::fputs(text, stdout);
}

std::string base_name(const std::string& name) { return fs::path(name).filename(); }

bool write_file(const char* name, const std::string& text) {
  std::ofstream file(name);
  file << text;
  file.close();
  if (!file) std::printf("Can not write on file %s\n", name);
  return !file.fail();
}

// What linkinfo says, without the extensions.
struct LinkList {
  std::string program;
  std::vector<std::string> modules;
};

std::optional<LinkList> read_link_list() {
  std::vector<std::string> names = read_lines(configuration.link_list);
  std::erase(names, "");
  if (names.empty()) return std::nullopt;
  for (std::string& name : names) name = without_extension(name, configuration.object_extension);
  return LinkList{names.front(), {names.begin() + 1, names.end()}};
}

bool write_link_options(const LinkList& list, const std::string& program) {
  host::Response response;
  response.program = program;
  response.options = configuration.linker_options;
  for (const std::string& module : list.modules) {
    const std::string library = module + configuration.library_extension;
    if (file_exists(library))
      response.libraries.push_back(library);
    else if (!file_exists(module + configuration.no_object_extension))
      response.objects.push_back(module);
  }
  response.objects.push_back(list.program);
  response.libraries.push_back(system_directory() + run_time_library);
  return write_file(configuration.response_file, host::response_text(response));
}

// Only a program leaves a link list.
void link_program() {
  const std::string& name = files.current.name;
  const std::optional<LinkList> list = read_link_list();
  set_current_kind(list ? Kind::Program : Kind::Module);
  if (!list) {
    std::printf("\n%s is module : no linker call\n", name.c_str());
  } else if (write_link_options(*list, name)) {
    const bool linked =
        run_step(configuration.linker, {"@" + std::string(configuration.response_file)},
                 name + configuration.program_extension);
    report(linked ? "\nLinkage complete. \n" : "\nLinker unsuccessful. \n");
  }
}

struct Translation {
  std::string c_name;   // The C file without its extension.
  bool without_errors;  // Otherwise the C was made all the same, as the environment file allows.
};

// Runs korc. The C file is in the current directory unless the environment file sends it to that
// of the source.
std::optional<Translation> translate(const std::string& name) {
  const Output here(base_name(name) + configuration.c_extension);
  const Output beside_source(name + configuration.c_extension);
  const host::Exit exit = run_tool(configuration.compiler, {source_argument(name)});
  if (!succeeded(exit, here) && !succeeded(exit, beside_source)) return std::nullopt;
  return Translation{.c_name = beside_source.is_new() ? name : base_name(name),
                     .without_errors = exit.finished && exit.code == 0};
}

bool compile_c(const std::string& name) {
  host::Command arguments = host::words_of(configuration.c_options);
  arguments.push_back(configuration.include_option + system_directory());
  arguments.push_back(name + configuration.c_extension);
  host::append(arguments, host::words_of(configuration.c_separator));
  return run_step(configuration.c_compiler, arguments, name + configuration.object_extension);
}

std::string batch_text(const std::string& unit, const std::string& executable) {
  std::string text = std::string(configuration.c_compiler) + " " + configuration.c_options + " " +
                     host::script_word(unit + configuration.c_extension) + " " +
                     configuration.c_separator + "\n" + configuration.linker + " ";
  if (configuration.batch_program_option)
    text += configuration.batch_program_option + host::script_word(executable) + " ";
  return text + configuration.batch_link_text + " " + configuration.linker_options + "\n";
}

// Whether the remembered program is, or could be made, the one that was compiled last.
bool switch_to_program(const std::string& name) {
  if (files.program.empty() || files.program == name || base_name(files.program) == name)
    return true;
  std::printf("Warning: Program  %s  is  not  the current main program  %s\n", name.c_str(),
              files.program.c_str());
  return switch_to_file(name);
}

}  // namespace

void compile_program() {
  const std::string& name = files.current.name;
  if (!file_exists(name + configuration.source_extension)) {
    std::printf("\nPascal source file %s%s  n o t  found.\n", name.c_str(),
                configuration.source_extension);
    return;
  }
  const std::optional<Translation> translation = translate(name);
  if (!translation) {
    report("\nPascal Compilation unsuccessful. \n\n");
    check_return_code("Listing generator", run_tool(configuration.error_lister, {}).code);
    return;
  }
  // The source is good: the next rebuild may replace its copy. Those of other units stay, and so
  // does the copy of a source with errors in it.
  if (translation->without_errors) files.saved_sources.erase(unit_path(name));
  report("Pascal Compiler successful\n");
  std::remove((name + configuration.listing_extension).c_str());
  if (!compile_c(translation->c_name))
    return report("\nC-compiler unsuccessful : errors occured in compile\n");
  report("C-compiler successful\n");
  link_program();
}

void write_batch() {
  const std::optional<LinkList> list = read_link_list();
  if (!list) {
    std::printf(" No pascal program compiled. First compile a KORVEX main program.\n");
    return;
  }
  if (!switch_to_program(list->program)) return;

  const std::string& program = files.program.empty() ? list->program : files.program;
  const std::string executable = program + configuration.program_extension;
  if (!write_file(configuration.batch_file, batch_text(list->program, executable))) return;
  if (write_link_options(*list, program))
    std::printf("Option file  %s  created for program  %s\n", configuration.response_file,
                executable.c_str());
  std::printf("Batch  file  %s  created for program  %s\n", configuration.batch_file,
              executable.c_str());
}

}  // namespace vint
