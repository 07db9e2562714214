#pragma once
// One mapped member of a record, as WARDLUX_JSON describes it: the JSON
// member name (the field's own name) and the two functions that read and write
// that field of a record given by address. The reader and the writer work on
// these lists, so the parsing code is compiled once for every record type.

#include <span>
#include <string_view>

namespace wardlux::engine::json_detail {

class JsonReader;
class JsonWriter;

struct JsonField {
  std::string_view name;
  // Reads the value the reader stands on into the field; false after the
  // reader has recorded an error.
  bool (*read)(JsonReader& reader, void* record) = nullptr;
  // Writes `"name":value`, or nothing for an optional field that is unset.
  void (*write)(JsonWriter& writer, const void* record, std::string_view name) = nullptr;
};

using JsonFieldList = std::span<const JsonField>;

}  // namespace wardlux::engine::json_detail
