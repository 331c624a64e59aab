// What the parts of the C generator share: its state, and the entry points of each part.
//
// files.cpp       the C file and the header, the declarations of a unit
// types.cpp       dialect types and declarators in C
// routines.cpp    main, the module's initialisation, routine headings, frames and bodies
// variables.cpp   set-up, release, copies and temporary marks of managed storage
// statements.cpp  statements
// expressions.cpp expressions, designators, calls and literals
// sharing.cpp     which variables inner routines reach, and so which routines need a frame
// descriptors.cpp descriptors that a loop reads from local copies; its index checks
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/cgen/writer.h"
#include "compiler/frontend/tree/edit.h"
#include "compiler/frontend/tree/entries.h"

namespace korc {

// The level of a unit's own declarations; each routine adds one.
inline constexpr int global_level = 3;

// The frame of a routine whose locals inner routines reach: a struct type, and a static pointer
// to the struct of its running activation (its display entry).
struct Frame {
  Name type = Name::None;
  Name pointer = Name::None;
};

// A routine being generated.
struct RoutineContext {
  RoutineContext* outer = nullptr;
  blkrec* block = nullptr;
  const Frame* frame = nullptr;  // null when the routine has none
  Name local_frame = Name::None;
  Name saved_frame = Name::None;
};

struct Generator {
  std::FILE* c_stream = nullptr;
  std::string c_path;
  std::FILE* header_stream = nullptr;
  std::string header_path;
  bool is_module = false;
  std::string source_literal;  // the source file's name, as each routine's trace entry gives it
  int level = global_level;
  int last_line = 0;    // of the last e_line assignment
  int line_stores = 0;  // e_line assignments written so far
  Name static_link = Name::None;
  RoutineContext* routine = nullptr;  // innermost; null at the unit's level
  blkrec* unit_block = nullptr;
  std::unordered_map<const blkrec*, Frame> frames;
  std::unordered_map<const idrec*, Name> companions;  // static links of routine parameters
  std::unordered_set<const idrec*> bound_files;
  std::unordered_set<const idrec*> declared;  // members of a frame, declared there
  std::unordered_map<const idrec*, std::string> descriptor_copies;  // of the loop being written
  bool unchecked_accesses = false;  // in a pass whose indices were tested before it
};

inline Generator gen;

// ---- files.cpp ----------------------------------------------------------------------------------

// Generates the declarations of a list or of one declaration.
void gendecl(binnode* node);

// A CONST declaration, as a #define of the constant's C name.
void genconst(binnode* declaration);

// Switches the output to the header, when there is one; and back to the C file.
void to_header();
void to_c_file();

// ---- types.cpp ----------------------------------------------------------------------------------

// The entry's C name, as every reference to it spells it.
const std::string& cname(const idrec* entry);

// The C type specifier of a dialect type, followed by a blank.
void gentype(binnode* type);

// The type as a cast or sizeof needs it: specifier and abstract declarator.
void genabstype(binnode* type);
std::string abstype_text(binnode* type);

// One declaration of each name in the chain, "type names;" and a line break. The names are
// cIdlist or cCsymbol nodes; those of frame members are left out.
void gendeclare(binnode* names, binnode* type);

// The declarator of a name of that type: pointer stars, array dimensions, a routine's parameters.
// by_address adds a star, for a VAR parameter that C does not pass by address anyway.
void gendeclarator(std::string_view name, binnode* type, bool by_address);

// A routine type's C result: a_VOID for what C passes by address, else the type.
void genresulttype(binnode* type);

// The number of values of an index type, 1 at least.
std::int64_t value_count(binnode* index_type);

// The element count of all nested ARRAY levels together.
std::int64_t array_elements(binnode* type);

// The routine-local TYPE and CONST declarations of a list, at the level of the file.
void gentypedefs(binnode* declarations);

// Whether a value of the type is a C array: ARRAY, SET, string literal.
bool c_array(binnode* type);

// ---- routines.cpp -------------------------------------------------------------------------------

void genprogram(binnode* unit, binnode* body);
void genmodule(binnode* unit, binnode* body);
void genroutine(binnode* node);

// The frame whose pointer reaches the entry from inner routines; null when it lives on its own.
const Frame* frame_of(const idrec* entry);

// The static link of a routine passed as an argument: its companion if it is a routine
// parameter, else the frame of the routine's nearest enclosing framed routine, else NULL.
void genstaticlink(const idrec* routine);

// The line assignment "e_line=N" before a statement on a new line. With `statement` it ends in
// ";" and a line break, else it is ", " inside an expression.
void genline(const binnode* node, bool statement, bool forced);

// ---- variables.cpp ------------------------------------------------------------------------------

enum class Mode {
  Initialise,
  Release,
  ValueCopy,
  MarkTemporary,
  RemoveMark,
  ReleaseComponents,
  CopyComponents,
  InitialiseComponents,
  ReleaseForDispose,
};

// Whether the mode has anything to do for a variable of the type. For most it has not, and then
// the variable's designator need not be made.
bool needs_varop(binnode* type, Mode mode);

// Applies the mode to a variable of any type, given by its C designator and dialect name.
void genvarop(const std::string& designator, binnode* type, Mode mode, const idrec* entry,
              const binnode* declaration);

// Set-up or release of the variables of a declaration list.
void genblockvars(binnode* declarations, Mode mode);

// Set-up or release of the routine's auxiliary variables.
void genauxiliaries(const blkrec* block, Mode mode);

// Declarations of the auxiliary variables.
void declare_auxiliaries(const blkrec* block);

// Whether the name is that of an auxiliary variable that keeps what it is given, and so must
// release its old value first; its type if so.
binnode* keeping_auxiliary(Name name);

// The binding of a file variable.
void genbinding(const std::string& designator, const idrec* entry, binnode* type);

// Its release, through the f_text at the head of every file variable, FILE OF a type included.
void genfile_release(const std::string& designator, const idrec* entry);

// ---- statements.cpp -----------------------------------------------------------------------------

void genstm(binnode* node);

// ---- expressions.cpp ----------------------------------------------------------------------------

// Writes an expression where its context binds with `context` (a C precedence: below it, the
// expression is enclosed).
void genexpr(binnode* node, int context = 0);
std::string expr_text(binnode* node, int context = 0);

// The C name of a node: of its name, its operator or its entry.
Name gennodename(const binnode* node);

// The designator of an entry: through its frame, dereferenced for a VAR parameter.
void denCid(const idrec* entry, const binnode* at);
std::string entry_designator(const idrec* entry);

// The name as the dialect source writes it.
std::string dialect_name(const idrec* entry);

// ---- descriptors.cpp ----------------------------------------------------------------------------

// Written before a FOR loop's first pass: copies of the descriptors of the arrays whose elements
// the body reaches, when nothing in it can change a descriptor; element accesses of the body then
// read the copies, until the guard ends. Within an outer loop that has copies, it makes none.
class DescriptorCopies {
 public:
  explicit DescriptorCopies(const binnode* body);
  ~DescriptorCopies();
  DescriptorCopies(const DescriptorCopies&) = delete;
  DescriptorCopies& operator=(const DescriptorCopies&) = delete;

 private:
  bool active = false;
};

// The copy that an element access (a call of y_ixc2 and the like) reads, if any.
const std::string* descriptor_copy(const binnode* access);

// Whether the routine is an element access that checks its indices: y_ixc1, y_ixc2, y_ixc3.
bool is_checked_access(std::string_view routine);

// For a FOR loop without inner loops whose every checked access reads a copied descriptor, with
// indices that are its control variable or variables it leaves as they are, and whose body cannot
// assign the control variable (the front end allows it to): the conditions in C,
// tested after the test before the first pass, that every index of every pass lies within its
// bounds and that "-tr" is off, so that no check would fail or show. None for any other loop.
std::vector<std::string> unchecked_range_test(const binnode* loop);

// ---- sharing.cpp --------------------------------------------------------------------------------

// Walks the whole unit once, before generation: finds every entry that a routine reaches in the
// frame of an enclosing one.
void find_shared(binnode* unit);

bool is_shared(const idrec* entry);
bool needs_frame(const blkrec* block);

// The routine's own block; for one without a body, null.
blkrec* routine_block(const binnode* routine);

// The block of a routine that holds the entry, past WITH scopes.
const blkrec* home_block(const idrec* entry);

// Whether the entry is a routine parameter (PROCEDURE or FUNCTION).
bool is_routine_parameter(const idrec* entry);

}  // namespace korc
