#pragma once
// Records the JSON mapper tests read and write: the shapes the app maps
// (in app_shape_records.h) and a few that reach every supported field type,
// nesting, recursion and odd declaration places.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/json/json.h"
#include "tests/support/app_shape_records.h"

namespace wardlux::testing::json_test {

struct Numbers {
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  WARDLUX_JSON(Numbers, i32, i64, f, d, b)
};

struct Inner {
  std::string label;
  std::int32_t count = 0;
  WARDLUX_JSON(Inner, label, count)
  bool operator==(const Inner&) const = default;
};

struct Everything {
  std::string text;
  bool flag = false;
  std::int32_t small = 0;
  std::int64_t large = 0;
  float single = 0;
  double precise = 0;
  std::vector<std::string> tags;
  std::vector<std::vector<std::int32_t>> grid;
  std::vector<bool> switches;
  Inner inner;
  std::vector<Inner> inners;
  std::optional<std::int32_t> maybeCount;
  std::optional<std::string> maybeName;
  std::optional<Inner> maybeInner;
  std::vector<std::optional<std::int32_t>> sparse;
  WARDLUX_JSON(Everything, text, flag, small, large, single, precise, tags, grid, switches, inner,
               inners, maybeCount, maybeName, maybeInner, sparse)
  bool operator==(const Everything&) const = default;
};

// A record that holds itself, so the text decides how deep the read goes.
struct Node {
  std::string name;
  std::vector<Node> children;
  WARDLUX_JSON(Node, name, children)
};

struct Empty {
  WARDLUX_JSON(Empty)
};

// The mapped list need not follow the order of the members.
struct Reordered {
  std::string first;
  std::string second;
  WARDLUX_JSON(Reordered, second, first)
};

// A record declared privately inside a class, as screens declare theirs.
class Screen {
 public:
  static engine::Result<std::vector<std::string>> Names(std::string_view text);

 private:
  struct Row {
    std::string Name;
    WARDLUX_JSON(Row, Name)
  };
};

inline engine::Result<std::vector<std::string>> Screen::Names(std::string_view text) {
  engine::Result<std::vector<Row>> rows = engine::FromJson<std::vector<Row>>(text);
  if (!rows.Ok()) {
    return rows.GetError();
  }
  std::vector<std::string> names;
  for (const Row& row : rows.Value()) {
    names.push_back(row.Name);
  }
  return names;
}

// A value of two shapes, mapped by itself: a size written as a bare number
// of pixels or as an object with a width and a height, and refused when it
// is not positive.
struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const Size&) const = default;

  static bool ReadJson(engine::json_detail::JsonReader& reader, Size& out) {
    engine::json_detail::JsonKind kind{};
    if (!reader.ReadKind(kind))
      return false;
    if (kind == engine::json_detail::JsonKind::kNumber) {
      std::int32_t side = 0;
      if (!reader.ReadInt32(side))
        return false;
      out = {side, side};
    } else if (kind == engine::json_detail::JsonKind::kObject) {
      struct Sides {
        std::int32_t width = 0;
        std::int32_t height = 0;
        WARDLUX_JSON(Sides, width, height)
      } sides;
      if (!reader.ReadObject(Sides::WardluxJsonFields(), &sides))
        return false;
      out = {sides.width, sides.height};
    } else {
      return reader.Reject("a size is a number or an object with a width and a height");
    }
    if (out.width <= 0 || out.height <= 0)
      return reader.Reject("a size must be positive");
    return true;
  }
  static void WriteJson(engine::json_detail::JsonWriter& writer, const Size& value) {
    if (value.width == value.height) {
      writer.Int(value.width);
      return;
    }
    writer.BeginObject();
    writer.Key("width");
    writer.Int(value.width);
    writer.Key("height");
    writer.Int(value.height);
    writer.EndObject();
  }
};

struct Sized {
  std::string name;
  std::optional<Size> size;
  std::vector<Size> more;
  WARDLUX_JSON(Sized, name, size, more)
  bool operator==(const Sized&) const = default;
};

namespace deeper::still {
struct Spaced {
  std::int64_t id = 0;
  WARDLUX_JSON(Spaced, id)
};
}  // namespace deeper::still

}  // namespace wardlux::testing::json_test
