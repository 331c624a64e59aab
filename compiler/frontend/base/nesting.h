// One more level of a recursion that follows the nesting of its input, for as long as it lives,
// so that a routine can refuse input nested deeper than it should go.
#pragma once

namespace korc {

class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(++depth) {}
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

  int depth() const { return depth_; }

 private:
  int& depth_;
};

}  // namespace korc
