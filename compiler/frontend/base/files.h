// Whole files, read and written in one step.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace korc {

// All that is left in the stream.
std::string read_stream(std::FILE* stream);

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

// Creates a file for writing. Null when that fails, or when the path leads to the source.
std::FILE* create_file(const std::string& path);

// Writes the bytes and closes the file. If any are lost, it removes the file and ends korc
// through diskfull; so does a null file.
void finish_file(std::FILE* file, const std::string& path, std::string_view bytes);

// Removes a file, if it exists and is not the source.
void remove_file(const std::string& path);

}  // namespace korc
