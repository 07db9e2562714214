// Feeds arbitrary bytes to the mapper the way the reward gallery reads its
// catalog: the text wrapped as {"items":...} and mapped onto a list of
// pictures with a 32-bit view count. Any text must either fail with a message
// or map; whatever maps must write out as JSON that reads back to the same
// list and writes out the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace {

struct ImageRewardData {
  std::string id;
  std::string previewUrl;
  std::int32_t requiredViews = 0;
  WARDLUX_JSON(ImageRewardData, id, previewUrl, requiredViews)
  bool operator==(const ImageRewardData&) const = default;
};

struct ImageRewardList {
  std::vector<ImageRewardData> items;
  WARDLUX_JSON(ImageRewardList, items)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::string text = "{\"items\":";
  text.append(reinterpret_cast<const char*>(bytes), size);
  text.push_back('}');

  wardlux::Result<ImageRewardList> list = wardlux::FromJson<ImageRewardList>(text);
  if (!list.Ok()) {
    if (list.ErrorMessage().empty()) {
      std::abort();
    }
    return 0;
  }
  const std::string json = wardlux::ToJson(*list);
  wardlux::Result<ImageRewardList> again = wardlux::FromJson<ImageRewardList>(json);
  if (!again.Ok() || again->items != list->items || wardlux::ToJson(*again) != json) {
    std::abort();
  }
  return 0;
}
