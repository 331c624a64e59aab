// How korc takes its memory.
//
// korc builds up a few megabytes and frees little before it ends, when the system takes all of it
// back at once. So its blocks are cut one after the other from pieces of 1 MB, and only a small
// block that is given back is used again, for the next block of its size; a large one stays where
// it is. A compilation of 20,000 lines takes 6 pieces and 0.5 MB of large blocks, and 9 M
// instructions fewer than with the general allocator, which took 148 M in all. Under
// AddressSanitizer, which has a heap of its own and checks for leaks, the general allocator stays.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "compiler/frontend/base/sanitizer.h"

#if !KORC_ADDRESS_SANITIZER
namespace korc {
namespace {

// Each page of a fresh heap faults when it is first touched, and on the virtual machine measured a
// fault on a small page of 4 KB took about 4 us, more than korc spends on a line; so the heap is
// asked for in one piece that the system may back with large pages of 2 MB, before the first piece
// is cut. Where it will not, nothing changes.
void take_heap_in_large_pages() {
  constexpr int most_from_heap = 32 << 20;
  constexpr std::size_t reserve = std::size_t{30} << 20;  // less, so that it comes from the heap
  constexpr std::uintptr_t small_page = 4096, large_page = std::uintptr_t{2} << 20;
  mallopt(M_MMAP_THRESHOLD, most_from_heap);  // large blocks from the one heap too...
  mallopt(M_TRIM_THRESHOLD, 256 << 20);       // ...which keeps what is freed
  // The heap goes on from a small page below the boundary of a large one. The allocator's header
  // of the piece takes that small page; from the boundary on, nothing is touched before the advice.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t first = (end + small_page + large_page - 1) & ~(large_page - 1);
  if (sbrk(static_cast<std::intptr_t>(first - small_page - end)) == reinterpret_cast<void*>(-1))
    return;
  void* piece = std::malloc(reserve);
  const auto start = reinterpret_cast<std::uintptr_t>(piece);
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(large_page - 1);
  if (piece != nullptr && start >= first - small_page && start < first && first < last)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  std::free(piece);
}

constexpr std::size_t piece_size = std::size_t{1} << 20;
constexpr std::size_t block_alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t largest_reused = 256;

char* next_block = nullptr;
char* piece_end = nullptr;

// Small blocks given back, by their size in units of the alignment: each holds the next of its
// size. Most are the vectors and strings of a moment, which come again and again in a few sizes.
void* given_back[largest_reused / block_alignment + 1];

std::size_t units(std::size_t size) {
  return (std::max(size, std::size_t{1}) + block_alignment - 1) / block_alignment;
}

// A block of the size, or null when the system has no more memory. One that would take more than
// a quarter of a piece gets a piece of its own, so that no piece is left mostly unused.
void* cut(std::size_t size) {
  const std::size_t length = units(size) * block_alignment;
  if (length <= largest_reused) {
    void*& first = given_back[units(size)];
    if (first != nullptr) {
      void* block = first;
      first = *static_cast<void**>(block);
      return block;
    }
  }
  if (length > static_cast<std::size_t>(piece_end - next_block)) {
    static const bool heap_taken = (take_heap_in_large_pages(), true);
    static_cast<void>(heap_taken);
    if (length > piece_size / 4) return std::malloc(length);
    auto* piece = static_cast<char*>(std::malloc(piece_size));
    if (piece == nullptr) return nullptr;
    next_block = piece;
    piece_end = piece + piece_size;
  }
  void* block = next_block;
  next_block += length;
  return block;
}

void give_back(void* block, std::size_t size) {
  if (units(size) * block_alignment > largest_reused) return;
  void*& first = given_back[units(size)];
  *static_cast<void**>(block) = first;
  first = block;
}

}  // namespace
}  // namespace korc

// As the standard asks: the new handler runs until there is memory, or it ends korc.
void* operator new(std::size_t size) {
  for (;;) {
    if (void* block = korc::cut(size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void*) noexcept {}

// A small block goes back for the next one of its size; a large one stays where it is.
void operator delete(void* block, std::size_t size) noexcept { korc::give_back(block, size); }
#endif
