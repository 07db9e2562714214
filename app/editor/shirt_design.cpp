#include "app/editor/shirt_design.h"

#include <cstdio>

namespace wardlux::app {

namespace {

using engine::json_detail::JsonKind;
using engine::json_detail::JsonReader;
using engine::json_detail::JsonWriter;

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The picture form as it is written.
struct TextureMember {
  std::string texture;
  std::optional<std::string> wrap;
  WARDLUX_JSON(TextureMember, texture, wrap)
};

constexpr std::string_view kShapes =
    "a part is a colour \"#rrggbb\" or {\"texture\": FILE, \"wrap\": \"repeat\" or \"clamp\"}";

}  // namespace

std::optional<engine::Color32> ParseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#')
    return std::nullopt;
  std::uint8_t channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0)
      return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return engine::Color32{channels[0], channels[1], channels[2], 255};
}

bool PartDesign::ReadJson(JsonReader& reader, PartDesign& out) {
  JsonKind kind{};
  if (!reader.ReadKind(kind))
    return false;
  out = PartDesign{};
  if (kind == JsonKind::kString) {
    std::string text;
    if (!reader.ReadString(text))
      return false;
    std::optional<engine::Color32> color = ParseHexColor(text);
    if (!color) {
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
  return engine::FromJson<ShirtDesign>(text, engine::JsonUnknownMembers::kRefused);
}

}  // namespace wardlux::app
