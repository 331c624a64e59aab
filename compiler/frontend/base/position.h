// Places in the source.
#pragma once

#include <utility>

namespace korc {

struct Position {
  int line = 0;
  int column = 1;
};

// Columns further right are recorded as this one.
inline constexpr int max_column = 255;

// Where the last symbol began. New nodes take it, and so do diagnostics that name no other place.
inline Position current_position;

// Moves the current position for as long as it lives.
class AtPosition {
 public:
  explicit AtPosition(Position position) : saved_(std::exchange(current_position, position)) {}
  ~AtPosition() { current_position = saved_; }
  AtPosition(const AtPosition&) = delete;
  AtPosition& operator=(const AtPosition&) = delete;

 private:
  Position saved_;
};

}  // namespace korc
