#pragma once
// The heap of one bake. A run bakes one picture, and on the machines we
// measure on each fresh 4 KiB page of memory costs about 2.7 µs when it is
// first touched: a 585 x 559 RGBA picture, 0.9 ms before anything is done
// with it.

#include <cstddef>

namespace wardlux::program {

// How much heap a bake of the 585 x 559 template takes: the template, the
// mask's image data, the fills and the encoder's rows, with room to spare.
inline constexpr std::size_t kBakeHeapBytes = 12u << 20;

// While it lives, large blocks are taken from the heap and kept there when
// freed, so that the memory one step gives up (the image data the mask
// inflated into) serves the next (the encoder's rows) instead of going back
// to the system and being faulted in afresh. The heap is grown to `bytes`
// at once and asked to be backed by huge pages, which the kernel faults in
// 2 MiB at a time where it has them (and in 4 KiB pages as before where it
// has not).
class BakeHeap {
 public:
  explicit BakeHeap(std::size_t bytes = kBakeHeapBytes);
  ~BakeHeap();
  BakeHeap(const BakeHeap&) = delete;
  BakeHeap& operator=(const BakeHeap&) = delete;

 private:
  // The heap's start up to its first whole huge page, held (never touched,
  // so it costs nothing) so that the bake's blocks begin in the huge pages.
  void* head_ = nullptr;
};

}  // namespace wardlux::program
