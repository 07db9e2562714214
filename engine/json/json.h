#pragma once
// The JSON object mapper: turns JSON text into plain records and back.
//
// Reading maps members onto fields by exact, case-sensitive name. Members no
// field asks for are ignored whatever they hold (they must still be
// well-formed JSON), unless the read is told to refuse them. A missing member
// or a JSON null leaves its field at the default, and a null array element
// becomes a default element. When a member appears twice, the last one wins.
// Text that is not JSON, or not of the record's shape, gives an error whose
// message names the member path, e.g.
// `data[3].Name: expected a string, found 5 (at byte 56)`. No partly read
// record is ever handed out.
//
// Writing gives compact JSON: no blanks, fields in the order WARDLUX_JSON
// lists them, unset optional fields left out, UTF-8 without byte-order mark.
//
//   wardlux::engine::Result<SaveData> saved = wardlux::engine::FromJson<SaveData>(text);
//   std::string text = wardlux::engine::ToJson(saved.Value());

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/json/json_reader.h"
#include "engine/json/json_record.h"
#include "engine/json/json_unknown_members.h"
#include "engine/json/json_value.h"
#include "engine/json/json_writer.h"

namespace wardlux::engine {

namespace json_detail {

template <typename T>
struct JsonDocument {
  static_assert(sizeof(T) == 0,
                "FromJson reads a record declared with WARDLUX_JSON or a std::vector of a "
                "supported type.");
};

template <JsonRecord T>
struct JsonDocument<T> {
  static Status Read(std::span<const std::string_view> pieces, T& out, JsonUnknownMembers unknown) {
    return JsonReader::ReadObjectText(pieces, T::WardluxJsonFields(), &out, unknown);
  }
};

template <typename T>
struct JsonDocument<std::vector<T>> {
  static Status Read(std::span<const std::string_view> pieces, std::vector<T>& out,
                     JsonUnknownMembers unknown) {
    return JsonReader::ReadArrayText(pieces, &out, JsonValue<std::vector<T>>::Sink(), unknown);
  }
};

template <typename T>
Result<T> ReadDocument(std::span<const std::string_view> pieces, JsonUnknownMembers unknown) {
  T value{};
  Status status = JsonDocument<T>::Read(pieces, value, unknown);
  if (!status.Ok()) {
    return status.GetError();
  }
  return value;
}

}  // namespace json_detail

// T is a record declared with WARDLUX_JSON, whose text must be a JSON object,
// or a std::vector of a supported type, whose text must be a JSON array.
template <typename T>
Result<T> FromJson(std::string_view text,
                   JsonUnknownMembers unknown = JsonUnknownMembers::kIgnored) {
  return json_detail::ReadDocument<T>({&text, 1}, unknown);
}

// The same for a text given in pieces, read exactly as their concatenation
// (byte offsets in messages count from the start of the first piece),
// without the caller joining them first.
template <typename T>
Result<T> FromJsonPieces(std::initializer_list<std::string_view> pieces,
                         JsonUnknownMembers unknown = JsonUnknownMembers::kIgnored) {
  return json_detail::ReadDocument<T>({pieces.begin(), pieces.size()}, unknown);
}

template <typename T>
std::string ToJson(const T& value) {
  std::string out;
  json_detail::JsonWriter writer(out);
  json_detail::JsonValue<T>::Write(writer, value);
  return out;
}

}  // namespace wardlux::engine
