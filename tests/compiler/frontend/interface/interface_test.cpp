// Interface files: the bytes that a module's declarations become, what a reader makes of them
// again, damaged files, when the file is rewritten, and the queue of used modules.
#include <gmock/gmock.h>

#include <initializer_list>
#include <random>

#include "compiler/frontend/base/diagnostics.h"
#include "compiler/frontend/base/file_names.h"
#include "compiler/frontend/interface/interface_file.h"
#include "compiler/frontend/scope/blocks.h"
#include "compiler/frontend/scope/identifiers.h"
#include "compiler/frontend/scope/operators.h"
#include "compiler/frontend/scope/standard.h"
#include "compiler/frontend/scope/types.h"
#include "compiler/frontend/tree/edit.h"
#include "tests/compiler/frontend/base/in_child.h"

namespace test {
namespace {

using namespace korc;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The tables are korc's globals, built once; errmess, open from the start, and the files of the
// tests that run korc's steps in a child process all lie in one sandbox.
class Interface : public testing::Test {
 public:
  // The initialiser of the static local runs once in a process, so setting up the suite again does
  // not build the tables twice. The working directory is changed first, because errmess has to
  // land in the sandbox, where reported() reads it.
  static void SetUpTestSuite() {
    static const bool built = [] {
      std::filesystem::current_path(box().path());
      srcnames("geom.p");
      nameinit();
      stdenvinit();
      opinit();
      initidcodes();
      report(Diag::CommentSpansLines);  // opens errmess
      // Takes the diagnostic just made off the list, so that the first test begins with none.
      reported();
      return true;
    }();
    (void)built;
  }

  // Drops what an earlier test left unread, then opens two blocks above the standard one. The
  // builders below declare in the innermost block, so the standard entries stay untouched.
  void SetUp() override {
    reported();
    blkenter();
    blkenter();
  }

  // Leaves blocks by level and not by count, because read_as_used and some tests change how many
  // are open.
  void TearDown() override {
    while (current_block()->level > standard_level) blkleave();
  }

  // Made here and removed only by the suite's end: a child that korc ends runs no destructor.
  static void TearDownTestSuite() {
    // Steps out of the sandbox before it is deleted, so that the process is not left in a
    // directory that goes away.
    std::filesystem::current_path(source_dir);
    delete sandbox();
    sandbox() = nullptr;
  }
  // Makes the sandbox on first use. The free functions below call it too, so that they and the
  // fixture share one directory.
  static const Sandbox& box() {
    if (!sandbox()) sandbox() = new Sandbox;
    return *sandbox();
  }

  // Holds a raw pointer and not a static object, so that the end of a process destroys no Sandbox
  // by itself. The reference lets box() set the pointer and the suite's end clear it.
  static Sandbox*& sandbox() {
    static Sandbox* made = nullptr;
    return made;
  }

  // The numbers of the diagnostics since the last call, in order, as errmess records them.
  static std::vector<int> reported() {
    // Keeps its value between calls and tests. Each call therefore starts at the line after the
    // last one it has given, although the whole file is read again.
    static size_t lines_read = 1;  // the first names the source
    // Flushes every open output stream, since records still in a buffer would be missing from the
    // file read next.
    std::fflush(nullptr);
    const Words lines = lines_of(box().read("errmess"));
    std::vector<int> numbers;
    // stoi takes the number at the start of the line and ignores what follows it. It throws if a
    // line does not begin with a number.
    for (; lines_read < lines.size(); ++lines_read) numbers.push_back(std::stoi(lines[lines_read]));
    return numbers;
  }
};

// Builders of the declarations of a module, as the parser leaves them.
Name name(std::string_view text) { return namelookup(text); }
// A use of a declared entry, as a type or a constant. The overload for a symbol does the same for
// a standard entry, found through stdentry.
binnode* named(idrec* entry) { return binnewid(Sym::cIdent, entry); }
binnode* named(Sym code) { return binnewid(code, stdentry(code)); }
binnode* integer(int value) { return binnewvalue(value); }
binnode* range(int first, int last) { return binjoin(Sym::Range, integer(first), integer(last)); }

// names: type, the names of fields chained before their type.
binnode* section(const std::vector<binnode*>& fields, binnode* type) {
  // Builds one chain: for X and Y of type real it is X, Y, real, and X is returned. The list must
  // hold at least one field.
  for (size_t i = 1; i < fields.size(); ++i) binappend(fields[i - 1], fields[i]);
  binappend(fields.back(), type);
  return fields.front();
}
binnode* field(std::string_view text) { return binnewsym(name(text)); }

// The fixed sections hang on the left as a list. A variant part is attached to the record node
// itself, and without one nothing is added there.
binnode* record(const std::vector<binnode*>& sections, binnode* variants = nullptr) {
  binnode* node = binnew(Sym::Record);
  binlside(node, binlist(Sym::Semicolon, sections));
  if (variants) binappend(node, variants);
  return node;
}

// Colon makes a labelled variant and Else the one for all other values; in the bytes below the
// second shows as "=" after the struct's name. The fields are a section, or a whole record when
// the variant has variants of its own.
binnode* variant(Sym kind, std::string_view struct_name, binnode* fields) {
  return binjoin(kind, binnewsym(name(struct_name)), fields);
}

// The union's name is on the left and its variants are a list on the right, the order in which the
// reader's result is taken apart below.
binnode* variant_part(std::string_view union_name, const std::vector<binnode*>& variants) {
  return binjoin(Sym::Case, binnewsym(name(union_name)), binlist(Sym::Semicolon, variants));
}

// Collects declarations in the order of the calls, while most methods also enter the names in the
// current block. The order matters: the writer numbers types as it meets them, so moving a call
// changes the codes in the expected bytes.
class Module {
 public:
  // Makes the entry and its node but does not insert it in a block; that is left to the caller. A
  // type can therefore be named, by a pointer or by its own constants, before it is declared.
  idrec* entry(std::string_view text, IdKind kind, bool global = true) {
    idrec* made = idnew(name(text), kind);
    made->flags.set(IdFlag::Global, global);
    made->bin = binnewid(kind == IdKind::Var ? Sym::cIdlist : Sym::cIdent, made);
    return made;
  }

  void constant(std::string_view text, binnode* value) {
    idrec* made = entry(text, IdKind::Const);
    made->value = value;
    // The type is derived from the value, so a constant given by the name of an enumeration
    // constant gets that enumeration as its type.
    made->type = constant_type(value);
    idinsert(current_block(), made);
    add(binjoin(Sym::Const, made->bin, value));
  }

  // TYPE text = denoter, or the entry given, whose name a pointer has used already.
  idrec* type(std::string_view text, binnode* denoter, bool global, idrec* made = nullptr) {
    // With an entry passed in, global has no effect: the flag was set when that entry was made.
    if (!made) made = entry(text, IdKind::Type, global);
    made->type = bintype(denoter);
    idinsert(current_block(), made);
    add(binjoin(Sym::Type, made->bin, denoter));
    return made;
  }

  // A type that the parser names itself, as it does records and enumerations outside TYPE.
  binnode* generated(std::string_view text, binnode* denoter) {
    // No entry goes into the block. The name lives in the cTemptype node alone, and the denoter is
    // reached both from that node and from the TYPE declaration. The caller uses the returned node
    // as the type of a variable: in geom(), ANON gets g01eom in this way.
    binnode* temporary = binnewsym(name(text), Sym::cTemptype);
    binappend(temporary, denoter);
    binnode* declaration = add(binnew(Sym::Type));
    binllink(declaration, temporary);
    binrlink(declaration, denoter);
    return temporary;
  }

  // All names share one type node and one VAR declaration, so P and Q come out as the single
  // record "VP=,Q=". The list must not be empty, because its first node heads the declaration.
  void variables(const std::vector<std::string_view>& names, binnode* type, bool global = true) {
    std::vector<binnode*> nodes;
    for (std::string_view text : names) {
      idrec* made = entry(text, IdKind::Var, global);
      made->type = type;
      idinsert(current_block(), made);
      if (!nodes.empty()) binappend(nodes.back(), made->bin);
      nodes.push_back(made->bin);
    }
    add(binjoin(Sym::Var, nodes.front(), type));
  }

  // A null result makes a procedure. The entry is not inserted in the block, so the routine is
  // found through its declaration only; the null on the right means that there is no body.
  idrec* routine(std::string_view text, binnode* signature, binnode* result = nullptr) {
    idrec* made = entry(text, result ? IdKind::Function : IdKind::Procedure);
    made->parlist = signature;
    made->type = result;
    if (result) {
      add(binjoin(Sym::Function, binjoin(Sym::Colon, made->bin, result), nullptr));
    } else {
      add(binjoin(Sym::Procedure, made->bin, nullptr));
    }
    return made;
  }

  // Takes the meaning by value, so that the flag can be set without touching the caller's copy.
  // The node is made from the entry that opdeclare returns, not from the argument.
  void op(oprec meaning) {
    meaning.flags.set(IdFlag::Global);
    oprec* made = opdeclare(current_block(), meaning);
    made->bin = binnewop(made);
    // An assignment has no result and is declared as a procedure. For the others the node after
    // the colon names no type: the result in the bytes, such as code 25 for ADDPT, comes from the
    // oprec.
    if (meaning.code == Sym::Assign) {
      add(binjoin(Sym::Procedure, made->bin, nullptr));
    } else {
      add(binjoin(Sym::Operator, binjoin(Sym::Colon, made->bin, binnew(Sym::cIdent)), nullptr));
    }
  }

  // emplace_back returns a reference to the new element, which hands the declaration back to the
  // caller for linking.
  binnode* add(binnode* declaration) { return declarations_.emplace_back(declaration); }

  // MODULE geom; declarations [ BEGIN statements ] END.
  binnode* unit(bool with_statements) {
    // Must be called while the block of the declarations is still current, because that block is
    // tied to the tree here.
    binnode* node = binnew(Sym::Module);
    binlside(node, binnewsym(name("geom"), Sym::cCall));
    binnode* body = binappend(node, binnew(Sym::Begin));
    binnode* block = binlside(body, binnewblk(current_block()));
    binappend(block, binlist(Sym::Semicolon, declarations_));
    // A node after the block is what the writer takes for statements, and it answers with the
    // record I. Its value does not show in the bytes.
    if (with_statements) binappend(body, binnewvalue(0));
    return node;
  }

 private:
  std::vector<binnode*> declarations_;
};

// The node kind tells how a parameter is passed: cIdlist by value, written as V, and cVarparam by
// reference, written as R.
binnode* value_of(idrec* type) { return binnewid(Sym::cIdlist, type); }
binnode* var_of(idrec* type) { return binnewid(Sym::cVarparam, type); }
// Links the nodes to the right in the order given and returns the first. At least one is needed.
binnode* chain(const std::vector<binnode*>& nodes) {
  for (size_t i = 1; i < nodes.size(); ++i) binappend(nodes[i - 1], nodes[i]);
  return nodes.front();
}

// A fixed time makes the header predictable: it is written as "it=91.58.14.7.".
constexpr TimeStamp stamp = {.year = 91, .day = 58, .hour = 14, .minute = 7};

// The denoter of the enumerated type, whose constants are declared in the module.
binnode* enumeration(Module& m, idrec* type, std::initializer_list<const char*> texts) {
  // The constants are entered in the block but not added as declarations, so RED and GREEN get no
  // C records and appear only inside the record of COLOR.
  binnode* constants = binnew(Sym::LeftParen);
  int ordinal = 0;
  for (const char* text : texts) {
    idrec* constant = m.entry(text, IdKind::Const);
    // Replaces the cIdent node that entry() made, since these constants are linked as a list.
    constant->bin = binnewid(Sym::cIdlist, constant);
    constant->type = type->bin;
    // Ordinals count from 0 in the order written: RED is 0 and GREEN is 1, the value that the
    // reader's test looks for.
    constant->value = integer(ordinal++);
    idinsert(current_block(), constant);
    // Walks to the end of the chain that starts at the parenthesis, so that each constant goes
    // behind the one before it.
    binnode* last = constants;
    while (binright(last)) last = binright(last);
    binappend(last, constant->bin);
  }
  return constants;
}

// The module of the round trip, and the bytes that the format makes of it, written out by hand.
// Codes: INNER 22, OUTER 23, COLOR 24, POINT 25, g01eom 26, LINK 27, NODE 28, DV 29, SHAPE 30.
binnode* geom() {
  Module m;
  idrec* real = stdentry(Sym::Real);
  m.constant("MAXN", integer(100));
  // A string is written with its length and not with an end mark. These six bytes give \x06, and
  // the line feed among them does not end the record.
  m.constant("HELLO", binnewtext("he\nl\xffo"s, Sym::cScon));
  // The character 10 is written as the byte itself, so the record ends in two line feeds: the
  // value, then the end of the line.
  m.constant("NL", binnewvalue(10, Sym::cCcon));
  // The sign joins the digits in the file: "-2.5" has the length 4.
  m.constant("NEG", binjoin(Sym::UnaryMinus, nullptr, binnewtext("2.5", Sym::cRcon)));
  m.constant("YES", named(Sym::True));
  // INNER and OUTER are private, yet they get records, with the letter L: the exported variables P
  // and Q have the type OUTER, and its field N has the type INNER.
  idrec* inner = m.type("INNER", range(0, 9), false);
  // A field whose name in C differs from its own. It is written with both, "EOF=rn_000", while N,
  // X and Y need one name each.
  idrec* eof_field = idnew(name("EOF"), IdKind::Var);
  eof_field->csym = name("rn_000");
  idrec* outer = m.type("OUTER",
                        record({section({field("N")}, named(inner)),
                                section({field("X"), field("Y")}, named(Sym::Real)),
                                section({binnewid(Sym::cIdlist, eof_field)}, named(Sym::Boolean))}),
                        false);
  // Nothing exported leads to this type, so it has no record and takes no code: COLOR, the next
  // type, gets 24 straight after OUTER's 23.
  m.type("UNUSED", named(Sym::Char), false);
  // The entry has to exist before the denoter, because every constant of the enumeration points to
  // the type's node.
  idrec* color = m.entry("COLOR", IdKind::Type);
  m.type("COLOR", enumeration(m, color, {"RED", "GREEN"}), true, color);
  idrec* point = m.entry("POINT", IdKind::Type);
  // This flag turns the letter of the record from T into G.
  point->flags.set(IdFlag::GlobalStructure);
  m.type("POINT", record({section({field("X"), field("Y")}, named(Sym::Real))}), true, point);
  m.variables({"P", "Q"}, named(outer));
  // The code of this standard type is 10, the same byte as a line feed, so a reader that cut the
  // file into lines first would lose the type.
  m.variables({"BOX"}, named(Sym::Interval));
  m.variables({"GRID"}, binjoin(Sym::Array, named(color), named(Sym::Real)));
  m.variables({"ANON"},
              m.generated("g01eom", record({section({field("Z")}, named(Sym::Integer))})));
  // NODE is made early so that LINK can point to it. LINK's record is the first to mention it and
  // gives the name, which takes code 28. NODE's own record can then begin with that code in place
  // of the name.
  idrec* node = m.entry("NODE", IdKind::Type);
  binnode* pointer = binnew(Sym::Caret);
  binappend(pointer, named(node));
  idrec* link = m.type("LINK", pointer, true);
  m.type("NODE", record({section({field("NEXT")}, named(link))}), true, node);
  // A dynamic array without bounds is written as "[[*]". The variable D below has the bounds 1 to
  // 5 and shows them as "[[:i1,i5]".
  m.type("DV", binjoin(Sym::Dynamic, nullptr, named(Sym::Real)), true);
  m.type(
      "SHAPE",
      record({section({field("X"), field("Y")}, named(Sym::Real)),
              section({field("TAG")}, named(Sym::Integer))},
             variant_part(
                 "un_000",
                 {variant(Sym::Colon, "st_001", section({field("R")}, named(Sym::Real))),
                  variant(Sym::Else, "st_002", section({field("S")}, named(Sym::Char))),
                  variant(Sym::Colon, "st_003",
                          record({section({field("W")}, named(Sym::Integer))},
                                 variant_part("un_001", {variant(Sym::Colon, "st_004",
                                                                 section({field("Z")},
                                                                         named(Sym::Real)))})))})),
      true);
  m.variables({"D"}, binjoin(Sym::Dynamic, range(1, 5), named(Sym::Real)));
  // A private variable is left out altogether, unlike a private type, which is written when
  // something exported reaches it.
  m.variables({"SECRET"}, named(Sym::Integer), false);
  // A procedure as a parameter: its own parameters hang on its left, which gives "P(V\x01\x01)"
  // for one integer passed by value.
  binnode* routine_parameter = binnew(Sym::Procedure);
  binllink(routine_parameter, value_of(stdentry(Sym::Integer)));
  m.routine("CLEAR", chain({var_of(point), value_of(real), routine_parameter}));
  m.routine("NORM", value_of(point), named(Sym::Real));
  m.op({.code = Sym::Plus,
        .csym = name("ADDPT"),
        .left = point,
        .right = point,
        .result = named(point)});
  oprec assignment = {.code = Sym::Assign, .csym = name("SETPT"), .left = point, .right = real};
  // Marks the left operand as a variable to be changed, so it is written as R and the real on the
  // right as V.
  assignment.flags.set(IdFlag::LeftVar);
  m.op(assignment);
  // An operator with a name of its own. The "$" in its record tells that it binds as cMulop does,
  // and the name DOT is kept apart from the C name DOTPT.
  m.op({.code = Sym::cMulop,
        .name = name("DOT"),
        .csym = name("DOTPT"),
        .left = point,
        .right = point,
        .result = named(Sym::Real)});
  // Constants of an enumeration keep their type: they are written with it.
  const auto constant_named = [](const char* text) {
    // Looks the constant up in the block, so it works only after enumeration() has entered it.
    return binnewid(Sym::cIdent, idfind(name(text)));
  };
  // The record holds the ordinal and the type, "e1" and code 24, and no name. The reader has to
  // find GREEN again from these two.
  m.constant("WARM", constant_named("GREEN"));
  m.type("WARMTH", binjoin(Sym::Range, constant_named("RED"), constant_named("GREEN")), true);
  return m.unit(true);
}

// A record is a letter, what it declares and a line end. The byte 1 introduces a type and the next
// byte is its code: "VP=,Q=:\x01\x17" gives P and Q the type 23, OUTER. Low codes are standard
// types, such as 1 for integer and 2 for real. The literal is broken after \x08 because the A and
// the Ds of ADDPT would be read as hexadecimal digits.
const std::string geom_bytes =
    "geom  it=91.58.14.7.\x03\n"
    "CMAXN=:i100\n"
    "CHELLO=:s\x06he\nl\xffo\n"
    "CNL=:c\n\n"
    "CNEG=:r\x04-2.5\n"
    "CYES=:b\x01\n"
    "LINNER=::i0,i9\n"
    "LOUTER=:&N:\x01\x16;X,Y:\x01\x02;EOF=rn_000:\x01\x03!\n"
    "TCOLOR=:(RED=,GREEN=)\n"
    "GPOINT=:&X,Y:\x01\x02!\n"
    "VP=,Q=:\x01\x17\n"
    "VBOX=:\x01\n\n"
    "VGRID=:[\x01\x18]\x01\x02\n"
    "Gg01eom=:&Z:\x01\x01!\n"
    "VANON=:\x01\x1a\n"
    "TLINK=:^NODE=\n"
    "T\x01\x1c:&NEXT:\x01\x1b!\n"
    "TDV=:[[*]\x01\x02\n"
    "TSHAPE=:&X,Y:\x01\x02;TAG:\x01\x01?un_000?st_001(R:\x01\x02)st_002=(S:\x01\x04)"
    "st_003(W:\x01\x01?un_001?st_004(Z:\x01\x02)!)!\n"
    "VD=:[[:i1,i5]\x01\x02\n"
    "PCLEAR=(R\x01\x19;V\x01\x02;P(V\x01\x01))\n"
    "FNORM=(V\x01\x19):\x01\x02\n"
    "Oo\x08"
    "ADDPT(V\x01\x19;V\x01\x19):\x01\x19\n"
    "OaSETPT(R\x01\x19;V\x01\x02)\n"
    "Oi$DOT=DOTPT(V\x01\x19;V\x01\x19):\x01\x02\n"
    "CWARM=:e1\x01\x18\n"
    "TWARMTH=::e0\x01\x18,e1\x01\x18\n"
    "I\n"
    "END.\n"s;

TEST_F(Interface, TheWriterGivesEveryRecordItsBytes) {
  EXPECT_EQ(interface_text(geom(), stamp), geom_bytes);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Interface, PrivateTypesAreWrittenWhereTheInterfaceReachesThem) {
  // The text is dropped. The call is made for the flags that the writer sets on the entries, which
  // are still in the block when they are looked up below.
  interface_text(geom(), stamp);
  EXPECT_TRUE(idflag(typelookup(name("OUTER")), IdFlag::Reached)) << "through the variables P, Q";
  EXPECT_TRUE(idflag(typelookup(name("INNER")), IdFlag::Reached)) << "only through OUTER";
  EXPECT_FALSE(idflag(typelookup(name("UNUSED")), IdFlag::Reached));
}

// The bytes read as the interface of a module that the unit uses, in a fresh import block.
ModuleRecord read_as_used(const std::string& bytes, bool visible) {
  while (current_block()->level > standard_level) blkleave();
  // The blocks with earlier declarations are gone by now, so a name found afterwards was read from
  // the bytes or is a standard one.
  blkenter();
  ModuleRecord module{.name = "geom", .used_directly = visible};
  read_interface(module, bytes);
  return module;
}

// Gives null when no entry of that name is visible from the current block.
idrec* imported(std::string_view text) { return idfind(name(text)); }

// Reads the bytes written by hand and not the writer's output, so that an error made alike in
// writer and reader cannot cancel out.
TEST_F(Interface, TheReaderDeclaresWhatTheWriterWrote) {
  EXPECT_TRUE(read_as_used(geom_bytes, true).initialises) << "its statements make the I record";
  EXPECT_THAT(reported(), IsEmpty());

  const idrec* hello = imported("HELLO");
  ASSERT_EQ(idkind(hello), IdKind::Const);
  EXPECT_EQ(bincharp(hello->value), "he\nl\xffo"s) << "a string constant holds any byte";
  EXPECT_EQ(binkind(hello->value), Sym::cScon);
  EXPECT_EQ(imported("NL")->value->value, 10);
  EXPECT_EQ(bincharp(imported("NEG")->value), "-2.5");
  EXPECT_EQ(binkind(imported("YES")->value), Sym::cBcon);
  EXPECT_TRUE(is_standard(imported("MAXN")->type, Sym::Integer));

  idrec* color = imported("COLOR");
  EXPECT_TRUE(idflag(color, IdFlag::Global) && idflag(color, IdFlag::Imported));
  EXPECT_EQ(typekind(color->type), Sym::LeftParen);
  EXPECT_EQ(binvalue(imported("GREEN")->value), 1);
  EXPECT_TRUE(bintypeeq(imported("GREEN")->type, color->type));
  EXPECT_EQ(binid(imported("WARM")->type), color) << "a constant of an enumeration keeps its type";
  // The value leads to the entry itself: ordinal 1 of type 24 has been turned back into GREEN.
  EXPECT_EQ(binid(imported("WARM")->value), imported("GREEN"));
  EXPECT_EQ(binbasetype(imported("WARMTH")->type), color->type) << "and so does a subrange";
  EXPECT_TRUE(idflag(imported("POINT"), IdFlag::GlobalStructure));

  const idrec* p = imported("P");
  ASSERT_EQ(idkind(p), IdKind::Var);
  idrec* outer = binid(p->type);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(nametext(outer->name), "OUTER");
  std::vector<std::string> fields;
  // Lists the fields across the sections, each with its name and its name in C, so that the order
  // and the pair EOF/rn_000 are checked together.
  for_each_field(outer->type, [&](const Field& f) {
    fields.push_back(nametext(field_name(f.name)) + "/" + nametext(field_csym(f.name)));
  });
  EXPECT_THAT(fields, ElementsAre("N/N", "X/X", "Y/Y", "EOF/rn_000"));
  EXPECT_EQ(binid(imported("BOX")->type), stdentry(Sym::Interval)) << "code 10 is no line end";
  // An array has its index type on the left and its element type on the right.
  EXPECT_EQ(binid(binleft(bintype(imported("GRID")->type))), color);
  EXPECT_EQ(binid(binright(bintype(imported("LINK")->type))), imported("NODE"))
      << "a pointer to a type declared later in the file";
  EXPECT_TRUE(idflag(binid(imported("ANON")->type), IdFlag::GlobalStructure))
      << "an anonymous record shows its fields";
  EXPECT_EQ(typekind(imported("DV")->type), Sym::Dynamic);
  EXPECT_EQ(binkind(binleft(bintype(imported("D")->type))), Sym::Range);
  EXPECT_EQ(imported("SECRET"), nullptr) << "not exported";

  // The right side of a record is its variant part, which has the union's name on the left and the
  // list of variants on the right.
  const binnode* variants = binright(bintype(imported("SHAPE")->type));
  std::vector<Sym> kinds;
  for (binnode* v : binelements(Sym::Semicolon, binright(variants))) kinds.push_back(binkind(v));
  EXPECT_THAT(kinds, ElementsAre(Sym::Colon, Sym::Else, Sym::Colon));
  // The last variant, st_003, has variants of its own, so its fields come back as a whole record
  // and not as a bare section.
  EXPECT_EQ(binkind(binright(binelements(Sym::Semicolon, binright(variants)).back())), Sym::Record);

  const idrec* clear = imported("CLEAR");
  ASSERT_EQ(idkind(clear), IdKind::Procedure);
  EXPECT_TRUE(idflag(clear, IdFlag::HasRoutineParameters)) << "so that it can be called with one";
  // The parameters form a chain to the right: POINT by reference, a real by value, then the
  // procedure.
  const binnode* parameter = clear->parlist;
  EXPECT_EQ(binkind(parameter), Sym::cVarparam);
  EXPECT_EQ(binid(parameter), imported("POINT"));
  EXPECT_EQ(binkind(binright(parameter)), Sym::cIdlist);
  const binnode* routine = binright(binright(parameter));
  EXPECT_EQ(binkind(routine), Sym::Procedure);
  EXPECT_EQ(binid(binleft(routine)), stdentry(Sym::Integer));
  EXPECT_EQ(idkind(imported("NORM")), IdKind::Function);
  EXPECT_TRUE(is_standard(imported("NORM")->type, Sym::Real));

  const Operand point = operand_of(named(imported("POINT")));
  // Exact matching shows that the operand types themselves were restored; no conversion helps to
  // find the operator.
  const oprec* plus = opfind(Sym::Plus, Name::None, point, point, Matching::Exact, {});
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(nametext(plus->csym), "ADDPT");
  const oprec* assignment =
      opfind(Sym::Assign, Name::None, point, operand_of(named(Sym::Real)), Matching::Exact, {});
  ASSERT_NE(assignment, nullptr);
  EXPECT_TRUE(assignment->flags.has(IdFlag::LeftVar));
  EXPECT_EQ(namecode(name("DOT")), Sym::cMulop) << "the named operator binds as written";
  EXPECT_NE(opfind(Sym::cMulop, name("DOT"), point, point, Matching::Exact, {}), nullptr);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Interface, AModuleUsedOnlyThroughOthersIsHidden) {
  read_as_used(geom_bytes, false);
  EXPECT_THAT(reported(), IsEmpty());
  ASSERT_NE(typelookup(name("POINT")), nullptr) << "the interface reader sees it";
  EXPECT_EQ(imported("CLEAR"), nullptr) << "its routines are not entered";
  // This block plays the part of the unit's own. Hidden entries are seen from the block they were
  // read into but not from one inside it.
  blkenter();
  EXPECT_EQ(typelookup(name("POINT")), nullptr) << "the unit does not see it";
  EXPECT_EQ(imported("MAXN"), nullptr);
  blkleave();

  // Nor does a hidden entry clash with a visible one of another module.
  read_as_used(geom_bytes, false);
  ModuleRecord other{.name = "other", .used_directly = true};
  // Declares MAXN and POINT again in the same block where the hidden ones already are.
  read_interface(other, "other  it=91.1.1.1.\x03\nCMAXN=:i7\nTPOINT=:\x01\x01\nEND.\n");
  EXPECT_THAT(reported(), IsEmpty());
  blkenter();
  // The 7 is from the visible module; the hidden MAXN has the value 100.
  EXPECT_EQ(binvalue(imported("MAXN")->value), 7);
}

// A file of a small module: a header, then the records.
std::string file(const std::string& records) { return "m  it=91.1.1.1.\x03\n" + records; }

// Every case gives the whole list of diagnostics, so an additional report fails as much as a
// missing one. Some bytes to read as numbers: \xc8 is the code 200, which this file has not given,
// and \x50 announces a text of 80 bytes where two follow.
TEST_F(Interface, DamageInARecordIsReportedAndReadOn) {
  const struct {
    std::string records;
    std::vector<int> expected;
  } cases[] = {
      {"VX=:\x01\xc8\nEND.\n", {4102}},      // a code that no record gave
      {"VX=:NOSUCH=\nEND.\n", {4102}},       // a name that no block holds
      {"Z\nEND.\n", {9457}},                 // no record has that letter
      {"VX=:\x01\x01\nEXD.\n", {9458}},      // the end spelled wrong
      {"TL=:^MISSING=\nEND.\n", {4104}},     // a pointer to a type never declared
      {"CX=:i99999999999\nEND.\n", {9451}},  // more than an INTEGER holds
      {"CX=:q\nEND.\n", {9455}},             // no constant begins so
      {"CX=:s\x50"
       "ab",
       {9451}},  // a text longer than the file
      {"Oo\xff"
       "X(V\x01\x01):\x01\x01\nEND.\n",
       {9457}},                                         // no operator has that code
      {"PX=V\x01\x01)\nEND.\n", {9451}},                // no "(" before the parameters
      {"VX=:[\x01\x01\x01\x02\nEND.\n", {9451, 9451}},  // no ";", no "]"
      {"V=:\x01\x01\nEND.\n", {9451}},                  // a name definition without a name
      {"CX=:b\x01\nEND.\n", {}},                        // TRUE, as a Boolean
      {"Oi#MAXINT=MX(V\x01\x01;V\x01\x01):\x01\x01\nEND.\n", {4103}},  // binds otherwise here
      {"RTOREAL=TOREAL\nRTOREAL=TOREAL\nEND.\n", {1046}},              // two conversion functions
      {"VX=:\nPY=(V;R\x01\x01)\nCZ=:\nEND.\n", {}},  // what a module's errors left out
      {"VX=:\x01\x01\n", {}},                        // no end at all, which is accepted
  };
  for (const auto& [records, expected] : cases) {
    // Prints the records with their control bytes escaped, so that a failing case can be told from
    // the others.
    SCOPED_TRACE(testing::PrintToString(records));
    read_as_used(file(records), true);
    // Reading the list also empties it, so the next case starts with none.
    EXPECT_EQ(reported(), expected);
  }
  // standard is shared by all tests and outlives their blocks, so the conversion function of the
  // RTOREAL case is taken out by hand.
  standard.real_conversion = nullptr;
  // Reads one case again, because the loop looks at the diagnostics alone and not at the type and
  // the value that were read.
  read_as_used(file("CX=:b\x01\nEND.\n"), true);
  EXPECT_TRUE(is_standard(imported("X")->type, Sym::Boolean));
  EXPECT_EQ(binvalue(imported("X")->value), 1);
}

TEST_F(Interface, AModuleWithErrorsIsMarkedAndItsUsersAreToldOnce) {
  Module m;
  m.variables({"X"}, named(Sym::Integer));
  // The last argument says that the module has errors. The line X after the header records this,
  // and the declarations still follow.
  EXPECT_EQ(interface_text(m.unit(false), stamp, true),
            "geom  it=91.58.14.7.\x03\nX\nVX=:\x01\x01\nEND.\n"s);

  // What errors left of the declarations is not read: one error names the module instead.
  read_as_used(file("X\nCK=:i1\nT:\nTR=:&A:;B:\x01\x01!\nPP=(V;R\nEND.\n"), true);
  // Several of these records are malformed, but the mark X stops the reader before them. The
  // record of K is well formed and is not read either.
  EXPECT_THAT(reported(), ElementsAre(4107));
  EXPECT_EQ(imported("K"), nullptr);
}

TEST_F(Interface, NoDamagedFileStopsTheReader) {
  // Every prefix of a good file, and many files with bytes changed, left out or added.
  for (size_t length = 0; length <= geom_bytes.size(); ++length)
    read_as_used(geom_bytes.substr(0, length), true);
  // A fixed seed gives the same damaged files in every run, so a failure can be repeated.
  std::mt19937 random(2024);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = geom_bytes;
    // Makes one to four changes, depending on the round. The bytes cannot run out: at most four
    // are removed from a text far longer than that.
    for (int change = 0; change < 1 + round % 4; ++change) {
      const size_t at = random() % bytes.size();
      const char byte = static_cast<char>(random() % 256);
      switch (random() % 3) {
        case 0: bytes[at] = byte; break;
        case 1: bytes.erase(at, 1); break;
        default: bytes.insert(at, 1, byte); break;
      }
    }
    // Nothing is expected of the result. The test is that the call returns, whatever the bytes
    // are.
    read_as_used(bytes, true);
  }
  // With one level of type for each of the 200000 bytes, a reader that followed them all by
  // recursion could exhaust the stack.
  read_as_used(file("VX=:" + std::string(200000, '}') + "\nEND.\n"), true);
  // Empties the list as well, so that the count below covers the last file alone.
  EXPECT_THAT(reported(), testing::Contains(9451)) << "too deep a type is damage";
  read_as_used(file("PX=(" + std::string(200000, '(') + "\nEND.\n"), true);
  EXPECT_LE(reported().size(), 30U) << "a file too damaged to read on is left";
}

// FIRST takes code 22, the first one free, when its record is written. A and B both refer to it as
// \x16, so using a type again gives no new code.
TEST_F(Interface, TheCodesOfOneFileAreNumberedAsTheWriterNumbersThem) {
  Module m;
  idrec* first = m.type("FIRST", range(1, 2), true);
  m.variables({"A"}, named(first));
  m.variables({"B"}, named(first));
  EXPECT_EQ(interface_text(m.unit(false), stamp),
            "geom  it=91.58.14.7.\x03\nTFIRST=::i1,i2\nVA=:\x01\x16\nVB=:\x01\x16\nEND.\n"s);

  // A named operator needs a name that binds like one.
  Module named_operator;
  // cIdent is not the code of an operator that binds. The writer reports 4101 and still writes a
  // record, with ":" where DOT has "$". There is no left operand, so one parameter is written.
  named_operator.op({.code = Sym::cIdent,
                     .name = name("WEIRD"),
                     .csym = name("WE"),
                     .right = stdentry(Sym::Integer),
                     .result = named(Sym::Integer)});
  EXPECT_EQ(interface_text(named_operator.unit(false), stamp),
            "geom  it=91.58.14.7.\x03\nOi:WEIRD=WE(V\x01\x01):\x01\x01\nEND.\n"s);
  EXPECT_THAT(reported(), ElementsAre(4101));

  // Codes 22 to 255 are given; the 235th type ends korc.
  const auto types = [](int count) {
    // Each record defines one type: the first T is the letter of the record and the second begins
    // the name, as in "TT0".
    std::string records;
    for (int i = 0; i < count; ++i) records += "TT" + std::to_string(i) + "=:\x01\x01\n";
    return file(records + "END.\n");
  };
  // From 22 to 255 there are 234 codes, so this count just fits, and the next type would need 256.
  // Both reads run in a child because running out of codes ends the process.
  const Outcome fits = in_child(box(), [&] { read_as_used(types(234), true); });
  EXPECT_EQ(fits.status, 0);
  const Outcome overflows = in_child(box(), [&] { read_as_used(types(235), true); });
  EXPECT_EQ(overflows.status, status_of(-999));
  EXPECT_EQ(overflows.out, "too much identifiers for coding in 8 Bits\n");
  // Clears away what the children may have left in errmess, which they share with this process.
  reported();
}

// What a compilation of the module geom leaves, run in a child: its output and geom.mod.
struct Exported {
  Outcome outcome;
  std::string file;
};

// Compiles a module with the one variable X. An empty old_file means that there is no earlier
// interface; otherwise it is put beside the source before the child starts.
Exported export_geom(const std::string& old_file, const std::vector<std::string>& uses = {},
                     const std::string& source = "geom.p") {
  std::filesystem::remove(Interface::box().path("geom.mod"));
  // Exchanges the final "p" for "mod": "src/geom.p" gives "src/geom.mod".
  const std::string old_place = source.substr(0, source.size() - 1) + "mod";
  if (!old_file.empty()) Interface::box().write(old_place, old_file);
  Exported result;
  // The child gets its own copy of korc's globals, so the new file names, the queue and the block
  // do not reach the later tests. Its output and the files in the sandbox are what comes back.
  result.outcome = in_child(Interface::box(), [&] {
    srcnames(source);
    // The used modules are read before the export, which compares their times with that of the old
    // file.
    for (const std::string& module : uses) readdeps(module, false);
    blkenter();
    Module m;
    m.variables({"X"}, named(Sym::Integer));
    export_interface(m.unit(false));
  });
  result.file = Interface::box().read("geom.mod");
  return result;
}

TEST_F(Interface, TheFileIsRewrittenOnlyWhenTheInterfaceChanges) {
  const std::string body = "VX=:\x01\x01\nEND.\n";
  const std::string old_header = "geom  it=80.1.2.3.\x03\n";

  const Exported created = export_geom("");
  EXPECT_THAT(created.outcome.out, testing::HasSubstr("Interface-file geom.mod created\n"));
  EXPECT_TRUE(created.file.starts_with("geom  it=")) << created.file;
  // The time of the compilation is not known here, so the start and the end of the file are
  // compared and the stamp between them is left open.
  EXPECT_TRUE(created.file.ends_with("\x03\n" + body)) << created.file;

  const Exported same = export_geom(old_header + body);
  EXPECT_THAT(same.outcome.out, testing::HasSubstr("Interface has not changed\n"));
  EXPECT_EQ(same.file, old_header + body) << "the old time stamp stays";

  const Exported changed = export_geom(old_header + "VY=:\x01\x01\nEND.\n");
  EXPECT_THAT(changed.outcome.out, testing::HasSubstr("Interface has changed\n"));
  // The old header has the year 80, so a new stamp must make the beginning of the file differ.
  EXPECT_NE(changed.file.substr(0, old_header.size()), old_header);
  EXPECT_TRUE(changed.file.ends_with(body));

  // A module that it uses has an interface newer than its own.
  Interface::box().write("dep.mod", "dep  it=120.1.1.1.\x03\nEND.\n");
  // The records equal those of the old file, the line "udep" included. The time alone decides: dep
  // has the year 120 and the old file 80, so the file is written again with a new stamp.
  const Exported newer = export_geom(old_header + "udep\n" + body, {"dep"});
  EXPECT_THAT(newer.outcome.out, testing::HasSubstr("Timestamp: Interface-time updated\n"));
  EXPECT_NE(newer.file.substr(0, old_header.size()), old_header);
  EXPECT_TRUE(newer.file.ends_with("\x03\nudep\n" + body)) << newer.file;

  // Found beside the source, unchanged, and copied to where the output goes.
  std::filesystem::create_directory(box().path("src"));
  // The source's directory holds the old file, while the output goes to the working directory. The
  // copy keeps its old stamp, because the interface is the same.
  const Exported copied = export_geom(old_header + body, {}, "src/geom.p");
  EXPECT_THAT(copied.outcome.out, testing::HasSubstr("writing interface-file to output-directory"));
  EXPECT_EQ(copied.file, old_header + body);
  EXPECT_THAT(reported(), IsEmpty());
}

// The queue and linkinfo of a program that uses the modules, and the diagnostics on the way.
struct Used {
  Outcome outcome;  // the queue, a module to a line
  std::string linkinfo;
  std::vector<int> reported;
};

// Each pair is a module's name as the program spells it and whether it is used with GLOBAL.
Used use(const std::vector<std::pair<std::string, bool>>& uses) {
  // A linkinfo of an earlier call would otherwise be taken for the result of this one.
  std::filesystem::remove(Interface::box().path("linkinfo"));
  Used result;
  result.outcome = in_child(Interface::box(), [&] {
    srcnames("prog.p");
    for (const auto& [module, global] : uses) readdeps(module, global);
    for (const ModuleRecord* module : import_queue())
      std::printf("%s%s\n", module->name.c_str(), module->global_use ? " global" : "");
    writelinkinfo();
  });
  std::error_code error;
  // No linkinfo leaves the text empty, which the test of a missing module relies on.
  if (std::filesystem::exists(Interface::box().path("linkinfo"), error))
    result.linkinfo = Interface::box().read("linkinfo");
  // The child writes to the same errmess, so its diagnostics are read here after it has ended.
  result.reported = Interface::reported();
  return result;
}

TEST_F(Interface, EveryModuleIsQueuedAfterTheModulesThatItUses) {
  box().write("a.mod", "a  it=100.10.10.10.\x03\nEND.\n");
  box().write("b.mod", "b  it=100.10.10.11.\x03\nUa\nEND.\n");
  box().write("c.mod", "c  it=100.10.10.9.\x03\nua\nEND.\n");  // older than a
  box().write("d.mod", "d  it=100.1.1.1.\x03\nue\nEND.\n");
  box().write("e.mod", "e  it=100.1.1.1.\x03\nud\nEND.\n");

  // The program names B first, but b uses a, so a comes first in the queue. It is there once
  // although two units use it, and the GLOBAL in b's line "Ua" is enough to mark it.
  const Used ab = use({{"B", false}, {"a", false}});
  EXPECT_EQ(ab.outcome.out, "a global\nB\n") << "found in small letters; b uses a with GLOBAL";
  // The object files are listed in the opposite order to the queue, after the program's own.
  EXPECT_EQ(ab.linkinfo, "prog.obj\nb.obj\na.obj\n");
  EXPECT_THAT(ab.reported, IsEmpty());

  // The stamps differ in the minute only: c has 9 and a, which it uses, has 10.
  EXPECT_THAT(use({{"c", false}}).reported, ElementsAre(4105)) << "c must be recompiled";
  EXPECT_THAT(use({{"d", false}}).reported, ElementsAre(451)) << "d and e use each other";

  const Used missing = use({{"nosuch", false}, {"nosuch", false}});
  EXPECT_THAT(missing.reported, ElementsAre(30003)) << "reported once, and not queued";
  EXPECT_EQ(missing.linkinfo, "") << "a program without modules links alone";
}

TEST_F(Interface, AnOldFormatIsNotRead) {
  // The header lacks the byte 3 before its line end, which the other files here have. It is taken
  // for version 1.
  box().write("old.mod", "old  it=80.1.1.1.\nCX=:i1\nEND.\n");
  const Outcome outcome = in_child(box(), [] {
    srcnames("prog.p");
    readdeps("old", false);
    std::printf("%d\n", import_queue().front()->version);
    import_interfaces();
    // The record of X is well formed, so its absence shows that the whole file was passed over.
    std::printf("%s\n", idfind(namelookup("X")) ? "read" : "skipped");
  });
  EXPECT_THAT(outcome.out, testing::HasSubstr("1\n"));
  EXPECT_THAT(outcome.out, testing::HasSubstr("skipped\n"));
  EXPECT_THAT(reported(), ElementsAre(9451, 4106));
}

}  // namespace
}  // namespace test
