// The modules that a unit uses, and the interface that a module offers.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "compiler/frontend/tree/node.h"

namespace korc {

// The module that every unit but itself uses without a USE clause.
inline constexpr char standard_module[] = "stdmod";

// When an interface file was written, to the minute. Earlier stamps compare less.
struct TimeStamp {
  int year = 0, day = 0, hour = 0, minute = 0;  // years since 1900; days since 1 January
  auto operator<=>(const TimeStamp&) const = default;
};

struct ModuleRecord {
  std::string name = {};  // as the USE clause has it
  std::string path = {};  // of its interface file
  TimeStamp stamp = {};
  int version = 0;
  Position position = {};  // of the USE clause, where all that is wrong with it is reported
  bool global_use = false;
  bool used_directly = false;
  bool listed = false;                   // it is in the import queue
  bool initialises = false;              // the program's main calls its initialisation routine
  std::vector<ModuleRecord*> uses = {};  // the modules that it names itself
};

// Queues a module that a USE clause names, after all the modules that it uses.
void readdeps(const std::string& name, bool global);

// The used modules, each after those that it uses.
const std::vector<ModuleRecord*>& import_queue();

// Declares what the queued modules export in the current block.
void import_interfaces();

// Writes the interface file of the module with this tree, unless it would not change. It marks the
// private types that the interface needs as Reached. A module with errors is marked so, for its
// declarations may be written in part only.
void export_interface(binnode* module, bool with_errors = false);

// Whether the declaration that the node names belongs to the module's interface.
bool inintf(const binnode* node);

// Writes linkinfo: the object files of a program and of the modules that it uses.
void writelinkinfo();

}  // namespace korc
