// A frame in steady state allocates nothing on the polling path: once every
// request has finished, the client's poll must not touch the heap. Counts
// allocations with a replaced global operator new, so it is a program of
// its own.

#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"
#include "tests/support/allocation_counter.h"

namespace wardlux::testing {
namespace {

class IdlePollAllocationTest : public NetServerTest {};

TEST_F(IdlePollAllocationTest, PollingWithNothingInFlightAllocatesNothing) {
  auto client = MakeClient();
  // Warm up: a connection sits in the cache, a refusal came and went.
  engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  engine::HttpRequestPtr refused = client->GetText("not a url");
  client->Poll();
  ASSERT_TRUE(refused->IsDone());

  AllocationCounter counter;
  for (int i = 0; i < 1000; ++i)
    client->Poll();
  EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(IdlePollAllocationTest, TheCounterSeesAllocations) {
  AllocationCounter counter;
  auto client = MakeClient();
  EXPECT_GT(counter.Count(), 0u);
}

}  // namespace
}  // namespace wardlux::testing
