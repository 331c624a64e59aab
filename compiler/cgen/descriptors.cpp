// Descriptors that a FOR loop reads from local copies, and index checks it can do without.
//
// An element access reads the array's address, bounds and strides from its descriptor. After any
// call that C cannot see into, the C compiler must load them again, since the call might have
// changed the descriptor. korc knows better: within a loop that calls no routine of the program
// and no run-time routine that is handed a descriptor, nothing changes one, so the loop may take
// its element accesses from a copy made before its first pass. The elements themselves are still
// read and written where they are; only the descriptor is copied.
//
// With the copies in place, an innermost loop whose indices are its control variable or variables
// that it leaves alone can tell before its first pass whether any check could fail. If none can,
// and "-tr" is off, so that no check would show either, its passes go without them.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/cgen/generator.h"
#include "compiler/frontend/scope/c_names.h"

namespace korc {
namespace {

// The element accesses of the run time's header, all macros: one to three indices.
bool is_element_access(std::string_view routine) {
  if (routine.size() != 6 || !routine.starts_with("y_")) return false;
  const std::string_view form = routine.substr(2, 3);
  const char dimensions = routine[5];
  return (form == "ixc" || form == "inx" || form == "yxc" || form == "ynx") && dimensions >= '1' &&
         dimensions <= '3';
}

// The run-time routines that take scalars, accumulators and plain pointers, and no descriptor:
// arithmetic, comparisons, conversions, index checks and traps; and those that only read one.
bool leaves_descriptors(std::string_view routine) {
  for (const std::string_view family : {"r_", "i_", "c_", "z_", "d_", "a_"})
    if (routine.starts_with(family)) return true;
  return routine == "e_trap" || routine == "y_lbnd" || routine == "y_ubnd" ||
         is_element_access(routine);
}

// Whether running the tree might change a descriptor, or enter the loop past its copies.
bool may_change_descriptors(const binnode* node) {
  if (!node) return false;
  switch (binkind(node)) {
    case Sym::cCall:
      if (!leaves_descriptors(nametext(binsym(node)))) return true;
      break;
    case Sym::cRout:
    case Sym::Goto:
    case Sym::Colon:
    case Sym::NewObject:
    case Sym::DisposeObject:
    case Sym::cUntemp:
    case Sym::cTempvar: return true;
    case Sym::Assign:
      // A whole assignment of a managed value, or an auxiliary that lets its old value go first.
      if (binkind(binleft(node)) == Sym::Type) return true;
      if (binkind(binleft(node)) == Sym::cCsymbol && keeping_auxiliary(binsym(binleft(node))))
        return true;
      break;
    default: break;
  }
  if (binholds(node, Slot::Operator)) return true;
  if (binholds(node, Slot::Entry) && is_routine(binid(node))) return true;
  return may_change_descriptors(binleft(node)) || may_change_descriptors(binright(node));
}

// The array whose element an access designates, when it is a variable of its own.
const idrec* accessed_array(const binnode* access) {
  const std::vector<binnode*> arguments = binelements(Sym::Comma, binright(access));
  if (arguments.empty()) return nullptr;
  const idrec* array = binid(arguments.front());
  return is_variable(array) && !array->with ? array : nullptr;
}

// The arrays of the accesses in the tree, each once, in the order met. It goes down the chain of
// right sons in place and calls itself only for a left son that is there: it meets every node of
// every loop, and most nodes have no left son.
void collect_arrays(const binnode* node, std::vector<const idrec*>& arrays) {
  for (; node; node = binright(node)) {
    if (binkind(node) == Sym::cCall && is_element_access(nametext(binsym(node))))
      if (const idrec* array = accessed_array(node))
        if (std::find(arrays.begin(), arrays.end(), array) == arrays.end()) arrays.push_back(array);
    if (const binnode* left = binleft(node)) collect_arrays(left, arrays);
  }
}

bool is_loop(const binnode* node) {
  if (!node) return false;
  const Sym kind = binkind(node);
  if (kind == Sym::For || kind == Sym::While || kind == Sym::Repeat) return true;
  return is_loop(binleft(node)) || is_loop(binright(node));
}

// Whether the variable is a local or a value parameter of the routine being written, or one of
// the program's own variables in its body: no other name in a loop without calls can reach it. A
// variable that an inner routine reaches is never trusted, whatever the loop calls.
bool is_own_variable(const idrec* variable) {
  const IdKind kind = idkind(variable);
  if ((kind != IdKind::Var && kind != IdKind::Param) || variable->with || is_shared(variable))
    return false;
  const blkrec* home = home_block(variable);
  return gen.routine ? gen.routine->block == home : home == gen.unit_block;
}

// Whether the tree may assign the own variable: as the target of an assignment, whole or not, or
// by handing on its address, as a VAR argument and READ do. A WITH cannot reach it: its fields are
// no own variables.
bool assigns(const binnode* node, const idrec* variable) {
  if (!node) return false;
  if (binkind(node) == Sym::Assign) {
    const binnode* target = binleft(node);
    if (binkind(target) == Sym::Type) target = binright(target);
    if (binid(target) == variable) return true;
  }
  if (binkind(node) == Sym::Address && binid(binright(node)) == variable) return true;
  return assigns(binleft(node), variable) || assigns(binright(node), variable);
}

// The range test that lets one pass of a loop go without index checks: the first and last value
// of the control variable, and each other index, within the bounds of each checked access.
struct RangeTest {
  const binnode* body;
  const idrec* control;
  std::string first, last;  // of the control variable, in C
  std::vector<std::string> conditions;
  std::unordered_map<const idrec*, bool> assigned;  // the indices met so far

  // Whether the body leaves the index as it is; each index is looked for in the body once.
  bool invariant(const idrec* index) {
    const auto found = assigned.find(index);
    if (found != assigned.end()) return !found->second;
    return !assigned.emplace(index, assigns(body, index)).first->second;
  }

  void require(const std::string& condition) {
    if (std::find(conditions.begin(), conditions.end(), condition) == conditions.end())
      conditions.push_back(condition);
  }

  // Adds the conditions of one access; false when an index is neither the control variable nor
  // a variable of the routine's own that the body leaves as it is.
  bool add(const binnode* access) {
    const std::string* copy = descriptor_copy(access);
    const std::vector<binnode*> arguments = binelements(Sym::Comma, binright(access));
    if (!copy) return false;
    for (size_t dimension = 0; dimension + 1 < arguments.size(); ++dimension) {
      const idrec* index = binid(arguments[dimension + 1]);
      if (!is_own_variable(index)) return false;
      const std::string bounds = *copy + ".fd[" + std::to_string(dimension) + "].";
      if (index == control) {
        require(first + " >= " + bounds + "lbound");
        require(last + " <= " + bounds + "ubound");
        continue;
      }
      if (!invariant(index)) return false;
      const std::string value = entry_designator(index);
      require(value + " >= " + bounds + "lbound");
      require(value + " <= " + bounds + "ubound");
    }
    return true;
  }

  bool add_all(const binnode* node) {
    if (!node) return true;
    if (binkind(node) == Sym::cCall && is_checked_access(nametext(binsym(node))) && !add(node))
      return false;
    return add_all(binleft(node)) && add_all(binright(node));
  }
};

}  // namespace

bool is_checked_access(std::string_view routine) {
  return is_element_access(routine) && routine.substr(2, 3) == "ixc";
}

std::vector<std::string> unchecked_range_test(const binnode* loop) {
  binnode* assignment = binleft(loop);
  binnode* direction = binright(loop);
  binnode* body = binright(direction);
  binnode* limit = binleft(direction);
  const idrec* control = binid(binleft(assignment));
  // A pass without checks trusts the control variable to go from start to limit.
  if (gen.descriptor_copies.empty() || !is_own_variable(control) || is_loop(body) ||
      assigns(body, control))
    return {};
  const bool invariant_limit = binkind(limit) == Sym::cCsymbol || binkind(limit) == Sym::cIcon ||
                               (is_own_variable(binid(limit)) && !assigns(body, binid(limit)));
  if (!invariant_limit) return {};
  const bool upward = binkind(direction) != Sym::Downto;
  const std::string start = entry_designator(control), end = expr_text(limit, 10);
  RangeTest test{body, control, upward ? start : end, upward ? end : start, {}, {}};
  if (!test.add_all(body) || test.conditions.empty()) return {};
  test.conditions.insert(test.conditions.begin(), "!e_tracing");
  return test.conditions;
}

DescriptorCopies::DescriptorCopies(const binnode* body) {
  if (!gen.descriptor_copies.empty()) return;
  std::vector<const idrec*> arrays;
  collect_arrays(body, arrays);  // first, since most loops reach no array and need no more
  if (arrays.empty() || may_change_descriptors(body)) return;
  for (const idrec* array : arrays) {
    const std::string copy = nametext(unique_name("kd"));
    emit("__auto_type " + copy + " = " + entry_designator(array) + ";");
    emitnl();
    gen.descriptor_copies.emplace(array, copy);
  }
  active = true;
}

DescriptorCopies::~DescriptorCopies() {
  if (active) gen.descriptor_copies.clear();
}

const std::string* descriptor_copy(const binnode* access) {
  if (gen.descriptor_copies.empty() || !is_element_access(nametext(binsym(access)))) return nullptr;
  const auto found = gen.descriptor_copies.find(accessed_array(access));
  return found == gen.descriptor_copies.end() ? nullptr : &found->second;
}

}  // namespace korc
