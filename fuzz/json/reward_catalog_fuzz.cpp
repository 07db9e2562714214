// Feeds arbitrary bytes to the mapper the way the reward gallery reads its
// catalog: the text wrapped as {"items":...} and mapped onto a list of
// pictures with a 32-bit view count.

#include <cstddef>
#include <cstdint>

#include "fuzz/json/round_trip_check.h"
#include "tests/support/app_shape_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using wardlux::testing::json_test::ImageRewardList;
  wardlux::fuzz::CheckRoundTrip("items", bytes, size, &ImageRewardList::items);
  return 0;
}
