/*
 * Converts a shirt design between JSON text and its structs, refusing malformed input with a
 * message. ParseShirtDesign starts the reading, and PartDesign::ReadJson handles each part's
 * value, branching on whether it is a string or an object. Strings go through ParseHexColor, while
 * objects are first read into TextureMember and then checked. WriteJson produces the same two
 * forms, so what it writes for a valid part can be read back.
 */
#include "app/editor/shirt_design.h"

#include <cstdio>

#include "engine/media/color_palette.h"

namespace wardlux::app {

namespace {

using engine::json_detail::JsonKind;
using engine::json_detail::JsonReader;
using engine::json_detail::JsonWriter;

// The picture form as it is written.
struct TextureMember {
  std::string texture;
  // Optional so that a missing wrap is told apart from a wrong one: the first means repeat, the
  // second is refused.
  std::optional<std::string> wrap;
  WARDLUX_JSON(TextureMember, texture, wrap)
};

constexpr std::string_view kShapes =
    "a part is a colour \"#rrggbb\" or {\"texture\": FILE, \"wrap\": \"repeat\" or \"clamp\"}";

}  // namespace

std::optional<engine::Color32> ParseHexColor(std::string_view text) {
  // A design's colours are opaque: the palette files' "#rrggbbaa" is not
  // offered here.
  if (text.size() != 7)
    return std::nullopt;
  // The engine:: qualifier is essential, since the bare name would mean this function itself.
  // "#cc2030" comes out as red 204, green 32, blue 48.
  engine::Result<engine::Color> color = engine::ParseHexColor(text);
  if (!color.Ok())
    return std::nullopt;
  return engine::Color32::FromColor(color.Value());
}

// Looks at the kind of the value before reading it, as the two forms need different calls. When it
// returns false, out may be partly filled: a bad wrap is found only after the kind and texture are
// set.
bool PartDesign::ReadJson(JsonReader& reader, PartDesign& out) {
  JsonKind kind{};
  if (!reader.ReadKind(kind))
    return false;
  // Clears whatever the caller's object held, so a colour never keeps an old file name or wrap.
  out = PartDesign{};
  if (kind == JsonKind::kString) {
    std::string text;
    if (!reader.ReadString(text))
      return false;
    std::optional<engine::Color32> color = ParseHexColor(text);
    if (!color) {
      // The quoted text is cut to 40 characters to keep the message short however long the input
      // is.
      return reader.Reject("\"" + text.substr(0, 40) +
                           "\" is not a colour; a colour is written \"#rrggbb\"");
    }
    out.kind = Kind::kColor;
    out.color = *color;
    return true;
  }
  if (kind != JsonKind::kObject)
    return reader.Reject(kShapes);
  TextureMember member;
  if (!reader.ReadObject(TextureMember::WardluxJsonFields(), &member))
    return false;
  if (member.texture.empty())
    return reader.Reject("a picture needs its file: {\"texture\": FILE}");
  out.kind = Kind::kTexture;
  out.texture = std::move(member.texture);
  // The comparison is exact, so "Repeat" is refused.
  if (!member.wrap || *member.wrap == "repeat") {
    out.wrap = engine::TextureWrap::kRepeat;
  } else if (*member.wrap == "clamp") {
    out.wrap = engine::TextureWrap::kClamp;
  } else {
    return reader.Reject("\"wrap\" is \"repeat\" or \"clamp\", not \"" +
                         member.wrap->substr(0, 40) + "\"");
  }
  return true;
}

void PartDesign::WriteJson(JsonWriter& writer, const PartDesign& value) {
  if (value.kind == Kind::kColor) {
    // Room for "#", six digits and the terminating zero; each channel is one byte and so takes
    // exactly two digits. Alpha is not written.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", value.color.r, value.color.g, value.color.b);
    writer.String(text);
    return;
  }
  writer.BeginObject();
  writer.Key("texture");
  writer.String(value.texture);
  writer.Key("wrap");
  writer.String(value.wrap == engine::TextureWrap::kClamp ? "clamp" : "repeat");
  writer.EndObject();
}

engine::Result<ShirtDesign> ParseShirtDesign(std::string_view text) {
  // Refusing unknown members turns a misspelt part such as "leftarm" into an error; otherwise that
  // part would silently stay unpainted.
  return engine::FromJson<ShirtDesign>(text, engine::JsonUnknownMembers::kRefused);
}

}  // namespace wardlux::app
