// Feeds arbitrary bytes to the mapper the way the catalog reads a category
// feed: the text wrapped as {"data":...} and mapped onto a list of entries.
// Any text must either fail with a message or map; whatever maps must write
// out as JSON that reads back to the same entries and writes out the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace {

struct Entry {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(Entry, Name, IconUrl)
  bool operator==(const Entry&) const = default;
};

struct Feed {
  std::vector<Entry> data;
  WARDLUX_JSON(Feed, data)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string text = "{\"data\":";
  text.append(reinterpret_cast<const char*>(bytes), size);
  text.push_back('}');

  wardlux::Result<Feed> feed = wardlux::FromJson<Feed>(text);
  if (!feed.Ok()) {
    if (feed.ErrorMessage().empty()) {
      std::abort();
    }
    return 0;
  }
  const std::string json = wardlux::ToJson(*feed);
  wardlux::Result<Feed> again = wardlux::FromJson<Feed>(json);
  if (!again.Ok() || again->data != feed->data || wardlux::ToJson(*again) != json) {
    std::abort();
  }
  return 0;
}
