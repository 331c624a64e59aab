// Whole files, read and written in one step.
#include "compiler/frontend/base/files.h"

#include <cstdio>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"

namespace korc {

std::string read_stream(std::FILE* stream) {
  std::string bytes;
  char block[1 << 16];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, stream)) > 0;)
    bytes.append(block, count);
  return bytes;
}

std::optional<std::string> read_file(const std::string& path) {
  std::FILE* stream = std::fopen(path.c_str(), "rb");
  if (stream == nullptr) return std::nullopt;
  std::string bytes = read_stream(stream);
  // A directory opens, but cannot be read.
  const bool failed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (failed) return std::nullopt;
  return bytes;
}

// A file is written in blocks of 64 KB: a call of write can cost tens of microseconds on a virtual
// machine, whatever its size, and the stream's own blocks would be of 4 KB.
std::FILE* create_file(const std::string& path) {
  if (is_source_file(path)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file != nullptr) std::setvbuf(file, nullptr, _IOFBF, std::size_t{1} << 16);
  return file;
}

void finish_file(std::FILE* file, const std::string& path, std::string_view bytes) {
  if (file == nullptr) diskfull(path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return;
  remove_file(path);
  diskfull(path);
}

void remove_file(const std::string& path) {
  if (!is_source_file(path)) std::remove(path.c_str());
}

}  // namespace korc
