// Every example of docs/language.md is a whole program: a ```pascal block, then an ```input
// block of what it reads where it reads anything, then the ```output block of what it prints. A
// block that is a module is compiled for the programs after it and has no output block. Each
// program is built and run, and prints exactly its output block.
#include <gmock/gmock.h>

#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "tests/support/sandbox.h"

namespace test {
namespace {

struct Block {
  std::string kind, text;
  size_t line = 0;
};

// The fenced blocks of a Markdown text, with the word after their opening fence.
std::vector<Block> fenced_blocks(const std::string& document) {
  std::vector<Block> blocks;
  const Words lines = lines_of(document);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("```")) continue;
    Block block{lines[i].substr(3), "", i + 1};
    for (++i; i < lines.size() && !lines[i].starts_with("```"); ++i) block.text += lines[i] + "\n";
    blocks.push_back(block);
  }
  return blocks;
}

// The name after the first word of a source, when that word is MODULE; empty otherwise.
std::string module_name(const std::string& source) {
  const size_t start = source.find_first_not_of(" \n");
  if (start == std::string::npos || source.compare(start, 7, "MODULE ") != 0) return "";
  size_t at = source.find_first_not_of(' ', start + 7);
  std::string name;
  while (at < source.size() &&
         (std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_'))
    name += source[at++];
  return name;
}

TEST(LanguageDocument, EveryExampleFindsItsOutput) {
  const std::vector<Block> blocks = fenced_blocks(read_file(source_dir / "docs/language.md"));
  const Sandbox box;
  int programs = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].kind != "pascal") continue;
    SCOPED_TRACE("the example in line " + std::to_string(blocks[i].line));
    if (const std::string name = module_name(blocks[i].text); !name.empty()) {
      box.write(name + ".p", blocks[i].text);
      box.compile(name);
      continue;
    }
    const std::string name = "example" + std::to_string(++programs);
    std::string command;
    try {
      command = box.build(name, blocks[i].text);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
      continue;
    }
    Setting setting;
    if (i + 1 < blocks.size() && blocks[i + 1].kind == "input") setting.input = blocks[++i].text;
    ASSERT_LT(i + 1, blocks.size()) << "a program without an output block";
    ASSERT_EQ(blocks[i + 1].kind, "output") << "a program without an output block";
    const Outcome outcome = box.run({command}, setting);
    EXPECT_EQ(outcome.status, 0) << outcome;
    EXPECT_EQ(outcome.out, blocks[++i].text) << outcome;
  }
  EXPECT_GT(programs, 0) << "no examples found";
}

}  // namespace
}  // namespace test
