// From the source to the executable program.
#pragma once

namespace vint {

// Commands "c" and "m": korc, the C compiler and, for a program, the linker.
void compile_program();

// Command "b": a batch file and a response file for the program that was compiled last.
void write_batch();

}  // namespace vint
