// Symbol codes: what the lexer returns for a token, and what a tree node has as its kind.
//
// The numbers are fixed, since interface files record those of the operators.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korc {

// clang-format off
enum class Sym : std::uint8_t {
  // Unknown is zero, so a value-initialised Sym is Unknown; namecode also returns it for
  // Name::None.
  Unknown = 0, EndOfSource,

  // Reserved words, and the statements and declarations they begin.
  Program = 2, Module, Priority, Global, Use, RealConstantConversion, Label, Const, Type, Packed,
  // The groups leave no gaps: Sizeof is 44 and Semicolon starts at 45. A word added in this group
  // would take a code that is in use, unless all later groups were renumbered.
  File, Set, Record, Case, Dynamic, Array, Of, Var, Procedure, Function, Operator, Forward,
  // Sum is among the reserved words, but its row makes it an operand with an Entry slot, much like
  // an identifier.
  External, Begin, End, For, To, Downto, Do, Sum, Goto, If, Then, Else, Repeat, Until, While, With,
  // NewObject and DisposeObject are spelled "New" and "Dispose", which are not all capitals, so
  // nameinit gives them an index but no slot for lookup. They differ from the predeclared New and
  // Dispose, which are 164 and 165.
  NewObject, DisposeObject, Nil, SizedString, Sizeof,

  // Punctuation, and the nodes that take its codes.
  Semicolon = 45, Colon, Comma, LeftParen, RightParen, LeftBracket, Index, RightBracket, Sharp,
  // is_rounding tests a range of codes, so the five from Sharp, 53, to SharpInterval, 57, must
  // stay together with no other code among them.
  SharpNearest, SharpDown, SharpUp, SharpInterval, Range, Dot, Caret, Arrow, WholeDimension,

  // Operators.
  Assign = 63, In, Equal, NotEqual, GreaterEqual, Greater, LessEqual, Less, Plus, Minus, Times,
  // The operators with "<" or ">" after the sign have codes of their own, apart from the plain
  // ones: PlusDown is 78 and PlusUp 82, while Plus is 71.
  Divide, Disjoint, Power, Hull, PlusDown, MinusDown, TimesDown, DivideDown, PlusUp, MinusUp,
  // UnaryPlus and UnaryMinus are separate from Plus and Minus because each code has a single
  // binding: Monadic for the first two, Additive for the others.
  TimesUp, DivideUp, Or, And, Div, Mod, UnaryPlus, UnaryMinus, Address, Not,

  // Operators with a name, by priority; a dummy node below one holds its two operands.
  cReldmy = 94, cAdddmy, cMuldmy, cRelop, cAddop, cMulop, cMonop,

  // Literals.
  cIcon = 101, cCcon, cScon, cRcon, cBcon,

  // Nodes that no source symbol stands for.
  cOpptr = 106, cBlkptr, cUntemp, cCsymbol, cTemptype, cRecelem, cTempused, cTempvar, cRegister,
  // cArry is 120, the last code before the identifiers.
  cArrsym, cCall, cVarparam, cIdlist, cRout, cArry,

  // Identifiers: any, then the predeclared names.
  cIdent = 121, False, True, Maxint, Boolean, Char, Integer, Real, Text, Dotprecision, String,
  // String is spelled "STRING" just like SizedString. nameinit keeps SizedString out of the
  // lookup, so the text is found as String.
  Input, Output, Lbound, Lb, Ubound, Ub, Succ, Pred, Chr, Ord, Round, Trunc, Odd, Length, Maxlength,
  Pos, Substring, Scalp, Eof, Eoln, Reset, Rewrite, Get, Put, Read, Readln, Write, Writeln, Page,
  Image, Pack, Unpack, New, Dispose, Abs, Arctan, Cinterval, Complex, Cos, Exp, Im, Inf, Interval,
  Ival, Ln, Re, Rval, Sin, Sqr, Sqrt, Sup, Rvector, Cvector, Ivector, Civector, Rmatrix, Cmatrix,
  // Highest is 199, one less than the number of rows in the table. Its spelling begins with "$",
  // so nameinit does not make it a word to look up.
  Imatrix, Cimatrix, Intval, Compl, Null, Id, Conj, Transp, Herm, Bufsiz, Highest,
};
// clang-format on

// How tightly a symbol binds, from the loosest up. Error recovery stops below Paren.
enum class Class : std::uint8_t {
  // Classes are compared by their order here, so moving or inserting one changes how symbols bind.
  Block,
  Separator,
  TypeWord,
  // The last class below Paren, so error recovery stops at it and at the three before it. Assign
  // is here too, looser than any operator of an expression.
  Keyword,
  // Only the left parenthesis has this class; the right one is a Cast.
  Paren,
  Bracket,
  Comma,
  Colon,
  // Looser than the arithmetic operators, so in 1..n+1 the upper bound is n+1.
  Range,
  Relational,
  // OR is in this class with plus and minus, so it binds more tightly than a comparison does.
  Additive,
  // AND is here as in standard Pascal, so a < b AND c < d groups b AND c first unless the
  // comparisons are in parentheses. Power is here as well and binds no more tightly than Times.
  Multiplicative,
  // Tighter than AND, so NOT a AND b means (NOT a) AND b.
  Monadic,
  Cast,
  // The rounding signs share this class with Dot and Arrow, although they have no slot and no
  // attributes.
  Selector,
  // Words such as PROGRAM, MODULE and FOR are Primary too, so this class does not show that a
  // symbol is an operand; the attribute of that name does.
  Primary,
};

// What a node of some kind holds besides its right son.
enum class Slot : std::uint8_t { None, Left, Entry, Name, Value, Text, Operator, Block };

namespace attribute {

using Set = std::uint16_t;
// Held by Sizeof and by the codes from In, 64, to cMonop, 100. Assign, 63, has a C text but does
// not count as an operator.
inline constexpr Set is_operator = 1 << 0;
// Nil, RightBracket, WholeDimension, cCall and the literals have this without variable.
inline constexpr Set operand = 1 << 1;   // complete in itself
// Index, Dot, Caret and Arrow have this without operand. Every predeclared name has it, even FALSE
// and MAXINT, so the bit alone does not prove that something is a variable.
inline constexpr Set variable = 1 << 2;  // may denote one
// Covers the codes from cIcon to cBcon. NIL, TRUE and FALSE are operands but not literals.
inline constexpr Set literal = 1 << 3;
// Each row with this bit also has resumes; a new statement word needs both if error recovery is to
// resume at it.
inline constexpr Set statement = 1 << 4;      // begins a structured statement
// Set for EOF, NULL and BUFSIZ.
inline constexpr Set reserved_in_c = 1 << 5;  // C has a macro of this name
// Besides BOOLEAN, CHAR and INTEGER, it marks Range and LeftParen, the signs with which Pascal
// writes subranges and enumerations, and also Unknown.
inline constexpr Set ordinal = 1 << 6;        // an ordinal type
// A walk along such nodes follows the right son; the bit is on Semicolon, Comma, cCsymbol,
// cRecelem, cVarparam and cIdlist.
inline constexpr Set list = 1 << 7;           // chains further nodes through its right son
// A string constant has this bit as well as the words SET and ARRAY.
inline constexpr Set array_like = 1 << 8;     // a type that C passes by address
// Wider than statement: End, Else, Until, Semicolon and EndOfSource have it too. This is bit 9 of
// a 16-bit Set, which leaves room for six more.
inline constexpr Set resumes = 1 << 9;        // error recovery resumes at it within statements

}  // namespace attribute

// Rows fill this aggregate by position. One that has a C text must therefore give its attributes
// first, as Assign does with empty braces.
struct Symbol {
  Sym code;
  // Not unique: LeftBracket and Index are both "[". nameinit copies it into the name table, and
  // lookup finds it only if it consists of capitals.
  std::string_view name;  // in messages and dumps; the spelling, where there is one
  Class binding;
  Slot slot;
  attribute::Set attributes = 0;
  // Empty where C has no such operator, as for Power, IN or the directed roundings. Divide and Div
  // both give "/", so in C the types of the operands decide which division is done.
  std::string_view c_text = {};  // of an operator that C has too
};

namespace attribute {  // so that the rows below can name the attributes briefly

// Builds the row of a predeclared name, be it a type, a constant or a routine; more adds bits to
// the two that they all have.
constexpr Symbol predeclared(Sym code, std::string_view name, Set more = 0) {
  // The | operator promotes its operands to int, and braces do not allow narrowing that back,
  // hence the explicit conversion to Set.
  return {code, name, Class::Primary, Slot::Entry, Set(operand | variable | more)};
}

// The position of a row is its code, and nameinit enters the rows in this order so that nameof can
// turn a code into a name by a cast. A new code needs its row at the same place and a larger size
// here.
inline constexpr std::array<Symbol, 200> symbols = {{
    {Sym::Unknown, "unknown", Class::Primary, Slot::Left, ordinal},
    {Sym::EndOfSource, "endofsource", Class::Multiplicative, Slot::Left, resumes},
    {Sym::Program, "PROGRAM", Class::Primary, Slot::Left},
    {Sym::Module, "MODULE", Class::Primary, Slot::Left},
    {Sym::Priority, "PRIORITY", Class::Keyword, Slot::Left},
    {Sym::Global, "GLOBAL", Class::Keyword, Slot::Name},
    {Sym::Use, "USE", Class::Keyword, Slot::Name},
    {Sym::RealConstantConversion, "REALCONSTANTCONVERSION", Class::Keyword, Slot::Left},
    {Sym::Label, "LABEL", Class::Keyword, Slot::Left},
    {Sym::Const, "CONST", Class::Keyword, Slot::Left},
    {Sym::Type, "TYPE", Class::Keyword, Slot::Left},
    {Sym::Packed, "PACKED", Class::TypeWord, Slot::Left},
    {Sym::File, "FILE", Class::TypeWord, Slot::Left},
    {Sym::Set, "SET", Class::TypeWord, Slot::Left, array_like},
    {Sym::Record, "RECORD", Class::TypeWord, Slot::Left},
    {Sym::Case, "CASE", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::Dynamic, "DYNAMIC", Class::Keyword, Slot::Left},
    {Sym::Array, "ARRAY", Class::TypeWord, Slot::Left, array_like},
    {Sym::Of, "OF", Class::Keyword, Slot::Left},
    {Sym::Var, "VAR", Class::Keyword, Slot::Left},
    {Sym::Procedure, "PROCEDURE", Class::Keyword, Slot::Left},
    {Sym::Function, "FUNCTION", Class::Keyword, Slot::Left},
    {Sym::Operator, "OPERATOR", Class::Keyword, Slot::Left},
    {Sym::Forward, "FORWARD", Class::Primary, Slot::Entry, operand | variable},
    {Sym::External, "EXTERNAL", Class::Primary, Slot::Entry, operand | variable},
    {Sym::Begin, "BEGIN", Class::Block, Slot::Left, statement | resumes},
    {Sym::End, "END", Class::Block, Slot::Left, resumes},
    {Sym::For, "FOR", Class::Primary, Slot::Left, statement | resumes},
    {Sym::To, "TO", Class::Keyword, Slot::Left},
    {Sym::Downto, "DOWNTO", Class::Keyword, Slot::Left},
    {Sym::Do, "DO", Class::Keyword, Slot::Left},
    {Sym::Sum, "SUM", Class::Primary, Slot::Entry, operand | variable},
    {Sym::Goto, "GOTO", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::If, "IF", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::Then, "THEN", Class::Keyword, Slot::Left},
    {Sym::Else, "ELSE", Class::Keyword, Slot::Left, resumes},
    {Sym::Repeat, "REPEAT", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::Until, "UNTIL", Class::Keyword, Slot::Left, resumes},
    {Sym::While, "WHILE", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::With, "WITH", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::NewObject, "New", Class::Keyword, Slot::Left},
    {Sym::DisposeObject, "Dispose", Class::Keyword, Slot::Left},
    {Sym::Nil, "NIL", Class::Primary, Slot::None, operand},
    {Sym::SizedString, "STRING", Class::TypeWord, Slot::Left},
    {Sym::Sizeof, "sizeof", Class::Monadic, Slot::None, is_operator},
    {Sym::Semicolon, ";", Class::Separator, Slot::Left, list | resumes},
    {Sym::Colon, ":", Class::Colon, Slot::Left},
    {Sym::Comma, ",", Class::Comma, Slot::Left, list},
    {Sym::LeftParen, "(", Class::Paren, Slot::Left, ordinal},
    {Sym::RightParen, ")", Class::Cast, Slot::Left},
    {Sym::LeftBracket, "[", Class::Bracket, Slot::Left},
    {Sym::Index, "[", Class::Primary, Slot::Left, variable},
    {Sym::RightBracket, "]", Class::Primary, Slot::Left, operand},
    {Sym::Sharp, "#", Class::Selector, Slot::None},
    {Sym::SharpNearest, "#*", Class::Selector, Slot::None},
    {Sym::SharpDown, "#<", Class::Selector, Slot::None},
    {Sym::SharpUp, "#>", Class::Selector, Slot::None},
    {Sym::SharpInterval, "##", Class::Selector, Slot::None},
    {Sym::Range, "..", Class::Range, Slot::Left, ordinal},
    {Sym::Dot, ".", Class::Selector, Slot::Left, variable},
    {Sym::Caret, "^", Class::Cast, Slot::Left, variable, "*"},
    {Sym::Arrow, "^.", Class::Selector, Slot::Left, variable},
    {Sym::WholeDimension, "$*", Class::Primary, Slot::None, operand},
    {Sym::Assign, ":=", Class::Keyword, Slot::Left, {}, "="},
    {Sym::In, "IN", Class::Relational, Slot::Left, is_operator},
    {Sym::Equal, "=", Class::Relational, Slot::Left, is_operator, "=="},
    {Sym::NotEqual, "<>", Class::Relational, Slot::Left, is_operator, "!="},
    {Sym::GreaterEqual, ">=", Class::Relational, Slot::Left, is_operator, ">="},
    {Sym::Greater, ">", Class::Relational, Slot::Left, is_operator, ">"},
    {Sym::LessEqual, "<=", Class::Relational, Slot::Left, is_operator, "<="},
    {Sym::Less, "<", Class::Relational, Slot::Left, is_operator, "<"},
    {Sym::Plus, "+", Class::Additive, Slot::Left, is_operator, "+"},
    {Sym::Minus, "-", Class::Additive, Slot::Left, is_operator, "-"},
    {Sym::Times, "*", Class::Multiplicative, Slot::Left, is_operator, "*"},
    {Sym::Divide, "/", Class::Multiplicative, Slot::Left, is_operator, "/"},
    {Sym::Disjoint, "><", Class::Relational, Slot::Left, is_operator},
    {Sym::Power, "**", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::Hull, "+*", Class::Additive, Slot::Left, is_operator},
    {Sym::PlusDown, "+<", Class::Additive, Slot::Left, is_operator},
    {Sym::MinusDown, "-<", Class::Additive, Slot::Left, is_operator},
    {Sym::TimesDown, "*<", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::DivideDown, "/<", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::PlusUp, "+>", Class::Additive, Slot::Left, is_operator},
    {Sym::MinusUp, "->", Class::Additive, Slot::Left, is_operator},
    {Sym::TimesUp, "*>", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::DivideUp, "/>", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::Or, "OR", Class::Additive, Slot::Left, is_operator, "||"},
    {Sym::And, "AND", Class::Multiplicative, Slot::Left, is_operator, "&&"},
    {Sym::Div, "DIV", Class::Multiplicative, Slot::Left, is_operator, "/"},
    {Sym::Mod, "MOD", Class::Multiplicative, Slot::Left, is_operator, "%"},
    {Sym::UnaryPlus, "  +", Class::Monadic, Slot::None, is_operator},
    {Sym::UnaryMinus, "  -", Class::Monadic, Slot::None, is_operator, "-"},
    {Sym::Address, "&", Class::Monadic, Slot::Left, is_operator, "&"},
    {Sym::Not, "NOT", Class::Monadic, Slot::None, is_operator, "!"},
    {Sym::cReldmy, "cReldmy", Class::Relational, Slot::Left, is_operator},
    {Sym::cAdddmy, "cAdddmy", Class::Additive, Slot::Left, is_operator},
    {Sym::cMuldmy, "cMuldmy", Class::Multiplicative, Slot::Left, is_operator},
    {Sym::cRelop, "cRelop", Class::Relational, Slot::Name, is_operator},
    {Sym::cAddop, "cAddop", Class::Additive, Slot::Name, is_operator},
    {Sym::cMulop, "cMulop", Class::Multiplicative, Slot::Name, is_operator},
    {Sym::cMonop, "cMonop", Class::Monadic, Slot::Name, is_operator},
    {Sym::cIcon, "cIcon", Class::Primary, Slot::Value, operand | literal},
    {Sym::cCcon, "cCcon", Class::Primary, Slot::Value, operand | literal},
    {Sym::cScon, "string constant", Class::Primary, Slot::Text, operand | literal | array_like},
    {Sym::cRcon, "cRcon", Class::Primary, Slot::Text, operand | literal},
    {Sym::cBcon, "cBcon", Class::Primary, Slot::Value, operand | literal},
    {Sym::cOpptr, "cOpptr", Class::Primary, Slot::Operator},
    {Sym::cBlkptr, "cBlkptr", Class::Block, Slot::Block},
    {Sym::cUntemp, "cUntemp", Class::Keyword, Slot::Left, statement | resumes},
    {Sym::cCsymbol, "cCsymbol", Class::Primary, Slot::Name, list},
    {Sym::cTemptype, "cTemptype", Class::TypeWord, Slot::Name},
    {Sym::cRecelem, "cRecelem", Class::Primary, Slot::Name, list},
    {Sym::cTempused, "cTempused", Class::Primary, Slot::Name},
    {Sym::cTempvar, "cTempvar", Class::Primary, Slot::Name},
    {Sym::cRegister, "cRegister", Class::Primary, Slot::Name},
    {Sym::cArrsym, "cArrsym", Class::Selector, Slot::Name},
    {Sym::cCall, "cCall", Class::Primary, Slot::Name, operand},
    {Sym::cVarparam, "cVarparam", Class::Separator, Slot::Entry, operand | variable | list},
    {Sym::cIdlist, "cIdlist", Class::Comma, Slot::Entry, operand | variable | list},
    {Sym::cRout, "cRout", Class::Primary, Slot::Entry, operand | variable},
    {Sym::cArry, "cArry", Class::Selector, Slot::Entry, operand | variable},
    {Sym::cIdent, "cIdent", Class::Primary, Slot::Entry, operand | variable},
    predeclared(Sym::False, "FALSE"),
    predeclared(Sym::True, "TRUE"),
    predeclared(Sym::Maxint, "MAXINT"),
    predeclared(Sym::Boolean, "BOOLEAN", ordinal),
    predeclared(Sym::Char, "CHAR", ordinal),
    predeclared(Sym::Integer, "INTEGER", ordinal),
    predeclared(Sym::Real, "REAL"),
    predeclared(Sym::Text, "TEXT"),
    predeclared(Sym::Dotprecision, "DOTPRECISION"),
    predeclared(Sym::String, "STRING"),
    predeclared(Sym::Input, "INPUT"),
    predeclared(Sym::Output, "OUTPUT"),
    predeclared(Sym::Lbound, "LBOUND"),
    predeclared(Sym::Lb, "LB"),
    predeclared(Sym::Ubound, "UBOUND"),
    predeclared(Sym::Ub, "UB"),
    predeclared(Sym::Succ, "SUCC"),
    predeclared(Sym::Pred, "PRED"),
    predeclared(Sym::Chr, "CHR"),
    predeclared(Sym::Ord, "ORD"),
    predeclared(Sym::Round, "ROUND"),
    predeclared(Sym::Trunc, "TRUNC"),
    predeclared(Sym::Odd, "ODD"),
    predeclared(Sym::Length, "LENGTH"),
    predeclared(Sym::Maxlength, "MAXLENGTH"),
    predeclared(Sym::Pos, "POS"),
    predeclared(Sym::Substring, "SUBSTRING"),
    predeclared(Sym::Scalp, "SCALP"),
    predeclared(Sym::Eof, "EOF", reserved_in_c),
    predeclared(Sym::Eoln, "EOLN"),
    predeclared(Sym::Reset, "RESET"),
    predeclared(Sym::Rewrite, "REWRITE"),
    predeclared(Sym::Get, "GET"),
    predeclared(Sym::Put, "PUT"),
    predeclared(Sym::Read, "READ"),
    predeclared(Sym::Readln, "READLN"),
    predeclared(Sym::Write, "WRITE"),
    predeclared(Sym::Writeln, "WRITELN"),
    predeclared(Sym::Page, "PAGE"),
    predeclared(Sym::Image, "IMAGE"),
    predeclared(Sym::Pack, "PACK"),
    predeclared(Sym::Unpack, "UNPACK"),
    predeclared(Sym::New, "NEW"),
    predeclared(Sym::Dispose, "DISPOSE"),
    predeclared(Sym::Abs, "ABS"),
    predeclared(Sym::Arctan, "ARCTAN"),
    predeclared(Sym::Cinterval, "CINTERVAL"),
    predeclared(Sym::Complex, "COMPLEX"),
    predeclared(Sym::Cos, "COS"),
    predeclared(Sym::Exp, "EXP"),
    predeclared(Sym::Im, "IM"),
    predeclared(Sym::Inf, "INF"),
    predeclared(Sym::Interval, "INTERVAL"),
    predeclared(Sym::Ival, "IVAL"),
    predeclared(Sym::Ln, "LN"),
    predeclared(Sym::Re, "RE"),
    predeclared(Sym::Rval, "RVAL"),
    predeclared(Sym::Sin, "SIN"),
    predeclared(Sym::Sqr, "SQR"),
    predeclared(Sym::Sqrt, "SQRT"),
    predeclared(Sym::Sup, "SUP"),
    predeclared(Sym::Rvector, "RVECTOR"),
    predeclared(Sym::Cvector, "CVECTOR"),
    predeclared(Sym::Ivector, "IVECTOR"),
    predeclared(Sym::Civector, "CIVECTOR"),
    predeclared(Sym::Rmatrix, "RMATRIX"),
    predeclared(Sym::Cmatrix, "CMATRIX"),
    predeclared(Sym::Imatrix, "IMATRIX"),
    predeclared(Sym::Cimatrix, "CIMATRIX"),
    predeclared(Sym::Intval, "INTVAL"),
    predeclared(Sym::Compl, "COMPL"),
    predeclared(Sym::Null, "NULL", reserved_in_c),
    predeclared(Sym::Id, "ID"),
    predeclared(Sym::Conj, "CONJ"),
    predeclared(Sym::Transp, "TRANSP"),
    predeclared(Sym::Herm, "HERM"),
    predeclared(Sym::Bufsiz, "BUFSIZ", reserved_in_c),
    predeclared(Sym::Highest, "$Hihgest"),
}};

}  // namespace attribute

// The code is used as an index without a range check, so a value above Highest must not come here.
// The reference is to the row itself, which the check at the end of the file relies on.
constexpr const Symbol& symbol(Sym code) { return attribute::symbols[static_cast<size_t>(code)]; }
// The view refers to a literal in the table, so it stays valid for the whole run.
constexpr std::string_view symname(Sym code) { return symbol(code).name; }
constexpr Class symclass(Sym code) { return symbol(code).binding; }
// Tells which kind of content a node with this code has; for cIcon it is Value, for cIdent Entry.
constexpr Slot symslot(Sym code) { return symbol(code).slot; }

// Whether the symbol has any of the attributes.
constexpr bool symhas(Sym code, attribute::Set wanted) {
  // One matching bit is enough: for Dot, operand | variable gives true although Dot is not an
  // operand. A wanted set of zero gives false for any symbol.
  return (symbol(code).attributes & wanted) != 0;
}

// Whether the code is that of #, #*, #<, #> or ##.
constexpr bool is_rounding(Sym code) { return code >= Sym::Sharp && code <= Sym::SharpInterval; }

// Checked while compiling, so a misplaced row stops the build instead of giving symbols the
// attributes of others.
static_assert(
    [] {
      // Comparing addresses shows whether a code leads back to its own row. If two rows are
      // swapped, each leads to the other. A row left out at the end would be zero, hence Unknown,
      // and lead to the first row.
      for (const Symbol& row : attribute::symbols)
        if (&symbol(row.code) != &row) return false;
      // The loop goes over rows, not codes: an enumerator added after Highest without a row would
      // pass unnoticed.
      return true;
    }(),
    "the table is in the order of the codes");

}  // namespace korc
