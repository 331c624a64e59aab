// The format of interface files, shared by their writer and their reader.
//
// An interface file is a sequence of records, each ending with a line end (0x0A). The first is the
// header, "<module>  it=<year>.<day>.<hour>.<minute>." and the format version as one byte; every
// other begins with the letter that says what it declares. The types that a record refers to by
// name are given a one-byte code on their first mention, and are written as the code marker and
// that code from then on. A code may be any byte, the line end included, so the file is read as
// bytes and a record is parsed to its end rather than split at line ends.
#pragma once

#include <string>
#include <string_view>

#include "compiler/frontend/interface/modules.h"
#include "compiler/frontend/tree/entries.h"

namespace korc {

// The record letters, and what structures a type or a constant.
namespace record {
inline constexpr char uses_globally = 'U';
inline constexpr char uses = 'u';
inline constexpr char real_conversion = 'R';
inline constexpr char constant = 'C';
inline constexpr char exported_type = 'T';
inline constexpr char global_structure = 'G';
inline constexpr char private_type = 'L';
inline constexpr char variable = 'V';
inline constexpr char procedure = 'P';
inline constexpr char function = 'F';
inline constexpr char operator_declaration = 'O';
inline constexpr char initialisation = 'I';
inline constexpr char faulty = 'X';  // the module had errors, so its declarations may be damaged
inline constexpr char end = 'E';
inline constexpr std::string_view end_record = "END.";
}  // namespace record

// The bytes of the parts of a record.
namespace part {
inline constexpr char line_end = '\n';
inline constexpr char code_marker = 0x01;  // precedes the code of an identifier
inline constexpr int last_marker = 30;     // a name begins with a higher byte
inline constexpr char definition = '=';
inline constexpr char type_follows = ':';
inline constexpr char name_separator = ',';
inline constexpr char item_separator = ';';

inline constexpr char file_of = '|';
inline constexpr char set_of = '}';
inline constexpr char pointer_to = '^';
inline constexpr char record_begin = '&';
inline constexpr char record_end = '!';
inline constexpr char variant_part = '?';
inline constexpr char array_begin = '[';
inline constexpr char array_end = ']';
inline constexpr char open_index = '*';
inline constexpr char subrange = ':';
inline constexpr char list_begin = '(';
inline constexpr char list_end = ')';
inline constexpr char size_of = '#';

inline constexpr char integer = 'i';
inline constexpr char character = 'c';
inline constexpr char string = 's';
inline constexpr char real = 'r';
inline constexpr char boolean = 'b';
inline constexpr char enumerated = 'e';  // the ordinal, then a reference of the enumeration

inline constexpr char value_parameter = 'V';
inline constexpr char old_value_parameter = 'L';  // as older writers marked value parameters
inline constexpr char var_parameter = 'R';
inline constexpr char procedure_parameter = 'P';
inline constexpr char function_parameter = 'F';
inline constexpr char other_parameter = 'D';

inline constexpr char assignment_head = 'a';
inline constexpr char symbol_head = 'o';
inline constexpr char named_head = 'i';
inline constexpr int operator_code_base =
    static_cast<int>(Sym::Assign);  // a head's code byte adds it
}  // namespace part

// The version that this compiler writes, and the oldest that it reads.
inline constexpr int interface_version = 3;

// The header without its module name: "  it=" before the time stamp.
inline constexpr std::string_view stamp_prefix = "  it=";

// The identifier code table, set while one interface file is written or read. Codes 1 to 21 stand
// for predeclared types in every file; the others are given in the order of first mention.
inline constexpr int first_file_code = 22;
inline constexpr int code_slots = 256;

// Empties the table and sets the predeclared codes. resetidcodes forgets the codes of one file.
void initidcodes();
void resetidcodes();

// The entry's code from 22 on, given to it now if it has none yet. Ends korc when no code is left.
int addidcode(idrec* entry);

// The lowest code that stands for the entry, or 0; and the entry that a code stands for, or null.
int idcode(const idrec* entry);
idrec* codeid(int code);

// The header's time stamp and version, read from its "=" on; a missing version byte is version 1.
struct Header {
  TimeStamp stamp;
  int version = 0;
  size_t end = 0;  // where the line after the header begins
};
Header read_header(std::string_view bytes);

// The time stamp as the header writes it: "91.58.14.7.".
std::string stamp_text(const TimeStamp& stamp);

// The records of the module with this tree, headed with that time stamp.
std::string interface_text(binnode* module, const TimeStamp& stamp, bool with_errors = false);

// Reads the declarations of one interface file into the current block, as the module's record
// says: visibly when the unit uses it, or another module uses it with GLOBAL.
void read_interface(ModuleRecord& module, std::string_view bytes);

}  // namespace korc
