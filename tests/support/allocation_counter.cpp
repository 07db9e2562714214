// The replaced global operator new and delete behind AllocationCounter.
// Every form that pairs with the deletes below is replaced, so that each
// allocation is freed by the allocator that made it.

#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made while other globals are being constructed are counted
// too. Relaxed order is enough because only the total matters: no other data is published through
// it.
std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, while operator new must give
  // a non-null pointer even for size 0. So one byte is asked for.
  if (void* p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t align = static_cast<std::size_t>(alignment);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at
  // alignment 64 become 163 / 64 * 64 = 128. Size 0 rounds to 0, so one full alignment unit is
  // requested instead.
  std::size_t rounded = (size + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded))
    return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program, so a failed allocation is
  // turned into the null that nothrow callers test for.
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc is released by the same free, so all the deletes can
// share this body whatever the size or alignment. Null is accepted, and the count is not lowered.
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace wardlux::testing {

std::size_t AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

// Remembers the running total instead of resetting it, so counters can overlap: one made at 500
// reports 3 once the total reaches 503.
AllocationCounter::AllocationCounter() : start_(AllocationCount()) {}
AllocationCounter::~AllocationCounter() = default;
std::size_t AllocationCounter::Count() const {
  return AllocationCount() - start_;
}

}  // namespace wardlux::testing
