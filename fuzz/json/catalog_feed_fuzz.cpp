// Feeds arbitrary bytes to the mapper the way the catalog reads a category
// feed: the text wrapped as {"data":...} and mapped onto a list of entries.

#include <cstddef>
#include <cstdint>

#include "fuzz/json/round_trip_check.h"
#include "tests/support/app_shape_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using Feed = wardlux::testing::json_test::Wrapper<wardlux::testing::json_test::Game>;
  wardlux::fuzz::CheckRoundTrip("data", bytes, size, &Feed::data);
  return 0;
}
