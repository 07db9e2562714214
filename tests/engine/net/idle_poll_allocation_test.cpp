// A frame in steady state allocates nothing on the polling path: once every
// request has finished, the client's poll must not touch the heap. Counts
// allocations with a replaced global operator new, so it is a program of
// its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* CountedAllocation(std::size_t size) {
  if (counting.load(std::memory_order_relaxed))
    allocations.fetch_add(1);
  if (void* memory = std::malloc(size == 0 ? 1 : size))
    return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every form that pairs with the plain deletes below is replaced, so that
// each allocation is freed by the allocator that made it.
void* operator new(std::size_t size) {
  return CountedAllocation(size);
}
void* operator new[](std::size_t size) {
  return CountedAllocation(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocation(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocation(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace wardlux::testing {
namespace {

class IdlePollAllocationTest : public NetServerTest {};

TEST_F(IdlePollAllocationTest, PollingWithNothingInFlightAllocatesNothing) {
  auto client = MakeClient();
  // Warm up: a connection sits in the cache, a refusal came and went.
  HttpRequestPtr request = client->GetText(Url(ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  HttpRequestPtr refused = client->GetText("not a url");
  client->Poll();
  ASSERT_TRUE(refused->IsDone());

  allocations = 0;
  counting = true;
  for (int i = 0; i < 1000; ++i)
    client->Poll();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

TEST_F(IdlePollAllocationTest, TheCounterSeesAllocations) {
  allocations = 0;
  counting = true;
  auto client = MakeClient();
  counting = false;
  EXPECT_GT(allocations.load(), 0);
}

}  // namespace
}  // namespace wardlux::testing
