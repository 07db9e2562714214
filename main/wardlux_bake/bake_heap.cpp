#include "main/wardlux_bake/bake_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace wardlux::program {

void PrepareBakeHeap(std::size_t bytes) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // The block grows the heap; freed, it stays there as free space for the
  // bake. Only its header's page is touched, before the advice: the whole
  // 2 MiB pages after it are still untouched when it is given.
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* block = std::malloc(bytes);
  if (block == nullptr)
    return;
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  constexpr std::uintptr_t kHugePage = 2u << 20;
  const std::uintptr_t first = (start + kHugePage) & ~(kHugePage - 1);
  const std::uintptr_t last = end & ~(kHugePage - 1);
  if (last <= first)
    return;
  // Advice only: where the kernel has no huge pages, nothing changes.
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  // The heap's start, up to the first whole huge page, is held for good
  // (never touched, so it costs nothing), so that the bake's blocks begin
  // in the huge pages. The pointer is let go of on purpose.
  constexpr std::size_t kHeaderRoom = 64;
  if (first - start > kHeaderRoom) {
    [[maybe_unused]] void* held = std::malloc(first - start - kHeaderRoom);
  }
}

}  // namespace wardlux::program
