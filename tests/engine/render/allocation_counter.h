#pragma once
// Counts the heap allocations made through operator new while a counter is
// alive. The program that includes this replaces the global operator new,
// so it lives in a test program of its own.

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
