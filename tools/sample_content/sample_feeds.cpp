// Feed entries and icon styles come from seeded streams, one per category,
// so the same run always draws the same catalog.

#include "tools/sample_content/sample_feeds.h"

#include <array>
#include <set>

#include "engine/media/png_encoder.h"
#include "tools/sample_content/art_color.h"
#include "tools/sample_content/icon_art.h"
#include "tools/sample_content/split_mix.h"

namespace wardlux::tools {
namespace {

struct CategorySpec {
  const char* name;
  ItemKind kind;
  int entries;
};

// Counts that are not multiples of the list's page of ten, bar one, so
// short last pages and an exact fit both occur.
constexpr std::array<CategorySpec, 4> kCategories = {{
    {"shirts", ItemKind::kShirt, 48},
    {"pants", ItemKind::kPants, 36},
    {"accessories", ItemKind::kAccessory, 30},
    {"faces", ItemKind::kFace, 27},
}};

constexpr std::array<FabricPattern, 6> kPantsPatterns = {
    FabricPattern::kSolid, FabricPattern::kStripes, FabricPattern::kCheck,
    FabricPattern::kCamo,  FabricPattern::kPlaid,   FabricPattern::kFade};

// The classic yellow first, then a range of skin tones and two fun ones.
constexpr std::array<engine::Color, 8> kFaceTones = {{
    {0.98f, 0.82f, 0.26f},
    {0.98f, 0.86f, 0.74f},
    {0.94f, 0.76f, 0.6f},
    {0.84f, 0.62f, 0.45f},
    {0.64f, 0.45f, 0.31f},
    {0.45f, 0.31f, 0.22f},
    {0.62f, 0.86f, 0.55f},
    {0.7f, 0.78f, 0.98f},
}};

IconStyle StyleFor(const CategorySpec& category, int index, SplitMix& random) {
  // Each draw is its own statement: the order in which a call's arguments
  // are evaluated differs between compilers, and with it the colours.
  IconStyle style;
  style.kind = category.kind;
  style.variant = index;
  const float backdropHue = random.Unit();
  const float backdropSaturation = 0.22f + 0.1f * random.Unit();
  style.backdrop = FromHsv(backdropHue, backdropSaturation, 0.93f);
  const float hue = random.Unit();
  const float saturation = 0.5f + 0.3f * random.Unit();
  const float value = 0.7f + 0.25f * random.Unit();
  style.fabric.base = FromHsv(hue, saturation, value);
  const float accentHue = hue + 0.1f + 0.4f * random.Unit();
  const float accentSaturation = 0.35f + 0.4f * random.Unit();
  const float accentValue = 0.6f + 0.4f * random.Unit();
  style.fabric.accent = FromHsv(accentHue, accentSaturation, accentValue);
  style.fabric.scale = 7 + static_cast<float>(random.Between(0, 3));
  style.fabric.seed = static_cast<std::uint32_t>(random.Next());
  switch (category.kind) {
    case ItemKind::kShirt:
      style.fabric.pattern = static_cast<FabricPattern>(random.Between(0, kFabricPatternCount - 1));
      break;
    case ItemKind::kPants:
      style.fabric.pattern = kPantsPatterns[random.Between(0, kPantsPatterns.size() - 1)];
      break;
    case ItemKind::kAccessory:
      style.fabric.pattern =
          random.Between(0, 2) == 0 ? FabricPattern::kStripes : FabricPattern::kSolid;
      break;
    case ItemKind::kFace:
      style.fabric.pattern = FabricPattern::kSolid;
      style.fabric.base = kFaceTones[random.Between(0, kFaceTones.size() - 1)];
      style.fabric.accent = FromHsv(random.Unit(), 0.6f, 0.55f);
      break;
  }
  return style;
}

}  // namespace

std::vector<SampleCategory> SampleCategories() {
  std::vector<SampleCategory> categories;
  for (const CategorySpec& category : kCategories) {
    categories.push_back({category.name, category.entries});
  }
  return categories;
}

engine::Status AddSampleFeeds(const SampleContentOptions& options,
                              std::vector<ContentFile>& files) {
  // IDs come from one stream for all categories so that they are unique
  // across the whole catalog, as item IDs are.
  SplitMix ids = SplitMix::ForName("item ids");
  std::set<std::int64_t> used;
  for (const CategorySpec& category : kCategories) {
    SplitMix random = SplitMix::ForName(category.name);
    const std::string iconFolder = std::string("apps/Wardlux/icons/") + category.name + "/";
    std::string feed = "[\n";
    for (int index = 0; index < category.entries; ++index) {
      std::int64_t id;
      do {
        id = ids.Between(1'000'000'000, 9'999'999'999);
      } while (!used.insert(id).second);
      const std::string name = std::to_string(id);
      const std::string iconPath = iconFolder + name + ".png";
      feed += "  {\"Name\":\"" + name + "\",\"IconUrl\":\"https://" + options.primaryHost + "/" +
              iconPath + "\"}";
      feed += index + 1 < category.entries ? ",\n" : "\n";

      auto icon = DrawIcon(StyleFor(category, index, random));
      if (!icon) {
        return icon.GetError();
      }
      auto png = engine::EncodePng(**icon);
      if (!png) {
        return engine::Error{iconPath + ": " + png.ErrorMessage()};
      }
      files.push_back({iconPath, std::move(png).Value()});
    }
    feed += "]\n";
    files.push_back(
        {std::string("apps/Wardlux/feeds/") + category.name + ".json", TextBytes(feed)});
  }
  return engine::Status::Success();
}

}  // namespace wardlux::tools
