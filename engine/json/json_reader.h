#pragma once
// The reading half of the JSON mapper. ReadObjectText and ReadArrayText parse a
// whole text with simdjson's On-Demand API and hand each mapped value to the
// field and element functions of the record templates through a JsonReader,
// which stands on one JSON value. Every read either fills its target or
// records one error message naming the member path (`data[3].Name: expected a
// string, found a number`) and returns false, which ends the whole read.
//
// A JSON null counts as "no value": the target is set to its default. Members
// that no field asks for are still checked to be well-formed JSON, so a text
// that is not JSON never maps; with JsonUnknownMembers::kRefused they are an
// error in every object of the text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/json/json_field.h"
#include "engine/json/json_unknown_members.h"

namespace wardlux::engine::json_detail {

// The parse in progress; only the reader's own source file knows its layout.
struct JsonReadState;

// What a JSON value is, for a type that takes more than one shape.
enum class JsonKind { kNull, kBool, kNumber, kString, kArray, kObject };

class JsonReader;

// How the reader fills one kind of array target, element by element.
struct ElementSink {
  // Reads the value the reader stands on onto the end of the container;
  // false after the reader has recorded an error.
  bool (*read)(JsonReader& reader, void* container) = nullptr;
  // For a container of records, in place of `read`: a new element with its
  // defaults at the end of the container, whose fields the reader then
  // reads itself.
  void* (*append)(void* container) = nullptr;
  JsonFieldList fields;
  // Room for `count` elements in all, asked for once the first element
  // shows how long elements are; a hint that may overshoot (an array that
  // is not the last thing in its text).
  void (*reserve)(void* container, std::size_t count, std::size_t textBytes) = nullptr;
  // Gives back room a reservation asked for in vain.
  void (*release)(void* container) = nullptr;
};

class JsonReader {
 public:
  enum class NullCheck { kNull, kValue, kFailed };

  // The text must hold one JSON object (or array) and nothing after it but
  // white space; a UTF-8 byte-order mark in front is skipped. The text may
  // come in pieces, read as if joined: the reader copies its text once
  // anyway (the parser needs padding after it), so a caller that frames
  // a text saves a copy of its own.
  static Status ReadObjectText(std::span<const std::string_view> pieces, JsonFieldList fields,
                               void* record,
                               JsonUnknownMembers unknown = JsonUnknownMembers::kIgnored);
  static Status ReadArrayText(std::span<const std::string_view> pieces, void* container,
                              const ElementSink& sink,
                              JsonUnknownMembers unknown = JsonUnknownMembers::kIgnored);

  // Made by the parse itself for each value it hands out.
  JsonReader(JsonReadState& state, void* value) : state_(&state), value_(value) {}

  bool ReadString(std::string& out);
  bool ReadBool(bool& out);
  // Integer targets accept only JSON integers inside their range.
  bool ReadInt32(std::int32_t& out);
  bool ReadInt64(std::int64_t& out);
  // Floating-point targets accept any JSON number.
  bool ReadFloat(float& out);
  bool ReadDouble(double& out);
  // Consumes the value if it is null.
  NullCheck CheckNull();
  // What the value is, without reading it; false, with the error recorded,
  // when it is not even well-formed.
  bool ReadKind(JsonKind& out);
  // Ends the read with `reason` as its error, at this value's member path
  // (`torso: ...`): for a type's own reader (see JsonSelfMapped) that finds
  // a value of a usable kind but not of a usable content. Returns false.
  bool Reject(std::string_view reason);
  // Fills the container through `sink` with the array's elements, in order.
  bool ReadArray(void* container, const ElementSink& sink);
  bool ReadObject(JsonFieldList fields, void* record);

 private:
  JsonReadState* state_;
  void* value_;
};

}  // namespace wardlux::engine::json_detail
