#include "main/wardlux_bake/bake_heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace wardlux::program {

BakeHeap::BakeHeap(std::size_t bytes) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // The block grows the heap; freed, it stays there as free space for the
  // bake, and the next blocks are cut from where it began. Only its
  // header's page is touched, before the advice: the whole 2 MiB pages
  // after it are still untouched when it is given.
  void* block = std::malloc(bytes);
  if (block == nullptr)
    return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  std::free(block);
  constexpr std::uintptr_t kHugePage = 2u << 20;
  const std::uintptr_t first = (start + kHugePage) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
  if (last <= first)
    return;
  // Advice only: where the kernel has no huge pages, nothing changes.
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  // Cut from where the block began, and ending a chunk header short of the
  // huge page.
  constexpr std::size_t kHeaderRoom = 64;
  if (first - start > kHeaderRoom)
    head_ = std::malloc(first - start - kHeaderRoom);
}

BakeHeap::~BakeHeap() {
  std::free(head_);
}

}  // namespace wardlux::program
