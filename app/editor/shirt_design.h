#pragma once
// A design for the command-line baker, as a JSON object with an optional
// member per part, "torso", "leftArm" and "rightArm", each either a colour
// or a picture to fill the part with:
//
//   {"torso": "#cc2030",
//    "leftArm": {"texture": "denim.png", "wrap": "repeat"},
//    "rightArm": {"texture": "logo.png", "wrap": "clamp"}}
//
// A colour is "#rrggbb" (either case); a picture names its file (relative
// to the design's own folder) and how it folds past its edges, "repeat"
// (the default) or "clamp". A part left out, or null, stays as in the
// template, so {} bakes the blank template. Anything else, members of
// other names included, is refused with a message naming the member.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/color32.h"
#include "engine/core/result.h"
#include "engine/json/json.h"
#include "engine/media/texture_wrap.h"

namespace wardlux::app {

struct PartDesign {
  enum class Kind { kColor, kTexture };

  Kind kind = Kind::kColor;
  // Opaque.
  engine::Color32 color{0, 0, 0, 255};
  // The picture's file as the design writes it.
  std::string texture;
  engine::TextureWrap wrap = engine::TextureWrap::kRepeat;

  bool operator==(const PartDesign&) const = default;

  static bool ReadJson(engine::json_detail::JsonReader& reader, PartDesign& out);
  static void WriteJson(engine::json_detail::JsonWriter& writer, const PartDesign& value);
};

struct ShirtDesign {
  std::optional<PartDesign> torso;
  std::optional<PartDesign> leftArm;
  std::optional<PartDesign> rightArm;
  WARDLUX_JSON(ShirtDesign, torso, leftArm, rightArm)
};

engine::Result<ShirtDesign> ParseShirtDesign(std::string_view text);

// "#rrggbb" as an opaque colour, or none when the text is not of that form.
std::optional<engine::Color32> ParseHexColor(std::string_view text);

}  // namespace wardlux::app
