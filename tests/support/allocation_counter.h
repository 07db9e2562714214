#pragma once
// Counts the heap allocations made through operator new, on every thread,
// while a counter is alive. A program that links the counter
// (wardlux_allocation_counter) has its global operator new replaced, so the
// tests that count live in programs of their own.

#include <atomic>
#include <cstddef>

namespace wardlux::testing {

std::size_t AllocationCount();

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations since the counter was made.
  std::size_t Count() const;

 private:
  std::size_t start_;
};

}  // namespace wardlux::testing
