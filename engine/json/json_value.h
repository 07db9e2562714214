#pragma once
// How each supported C++ type is read from and written to JSON: strings,
// bool, 32- and 64-bit integers, float, double, std::vector and std::optional
// of any supported type, and records declared with WARDLUX_JSON. A type
// outside this list stops the build with a message rather than mapping in
// some surprising way.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/json_field.h"
#include "engine/json/json_reader.h"
#include "engine/json/json_writer.h"

namespace wardlux::engine::json_detail {

template <typename T>
concept JsonRecord = requires {
  { T::WardluxJsonFields() } -> std::same_as<JsonFieldList>;
};

// A type that maps itself, for a value that takes more than one shape (a
// colour written as "#rrggbb" or an object naming a picture): it reads with
// the reader's typed reads, ReadKind and Reject, and writes with the writer.
template <typename T>
concept JsonSelfMapped = requires(JsonReader& reader, T& out, JsonWriter& writer, const T& value) {
  { T::ReadJson(reader, out) } -> std::same_as<bool>;
  T::WriteJson(writer, value);
};

template <typename T>
struct JsonValue {
  static_assert(sizeof(T) == 0,
                "The JSON mapper supports std::string, bool, std::int32_t, std::int64_t, float, "
                "double, std::vector, std::optional, records declared with WARDLUX_JSON and "
                "types that map themselves (JsonSelfMapped).");
};

template <>
struct JsonValue<std::string> {
  static bool Read(JsonReader& reader, std::string& out) { return reader.ReadString(out); }
  static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
};

template <>
struct JsonValue<bool> {
  static bool Read(JsonReader& reader, bool& out) { return reader.ReadBool(out); }
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
};

template <>
struct JsonValue<std::int32_t> {
  static bool Read(JsonReader& reader, std::int32_t& out) { return reader.ReadInt32(out); }
  static void Write(JsonWriter& writer, std::int32_t value) { writer.Int(value); }
};

template <>
struct JsonValue<std::int64_t> {
  static bool Read(JsonReader& reader, std::int64_t& out) { return reader.ReadInt64(out); }
  static void Write(JsonWriter& writer, std::int64_t value) { writer.Int(value); }
};

template <>
struct JsonValue<float> {
  static bool Read(JsonReader& reader, float& out) { return reader.ReadFloat(out); }
  static void Write(JsonWriter& writer, float value) { writer.Float(value); }
};

template <>
struct JsonValue<double> {
  static bool Read(JsonReader& reader, double& out) { return reader.ReadDouble(out); }
  static void Write(JsonWriter& writer, double value) { writer.Double(value); }
};

template <typename T>
struct JsonValue<std::vector<T>> {
  // A later duplicate member replaces the list rather than adding to it.
  static bool Read(JsonReader& reader, std::vector<T>& out) {
    out.clear();
    return reader.ReadArray(&out, Sink());
  }

  static ElementSink Sink() {
    ElementSink sink;
    if constexpr (JsonRecord<T>) {
      // A new element already holds the defaults that Read would first
      // assign, and a null element leaves it as it is.
      sink.append = &Append;
      sink.fields = T::WardluxJsonFields();
    } else {
      sink.read = &ReadElement;
    }
    sink.reserve = &Reserve;
    sink.release = &Release;
    return sink;
  }

  static bool ReadElement(JsonReader& reader, void* container) {
    auto& items = *static_cast<std::vector<T>*>(container);
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> hands out proxies, not bool&.
      bool item = false;
      if (!reader.ReadBool(item)) {
        return false;
      }
      items.push_back(item);
      return true;
    } else {
      return JsonValue<T>::Read(reader, items.emplace_back());
    }
  }

  static void* Append(void* container) {
    return &static_cast<std::vector<T>*>(container)->emplace_back();
  }

  // The elements are never given more room than the text they come from
  // takes, so a hint that overshoots costs memory in proportion to the text.
  static void Reserve(void* container, std::size_t count, std::size_t textBytes) {
    auto& items = *static_cast<std::vector<T>*>(container);
    const std::size_t most = textBytes / sizeof(T) + 1;
    items.reserve(count < most ? count : most);
  }

  static void Release(void* container) {
    auto& items = *static_cast<std::vector<T>*>(container);
    if (items.capacity() - items.size() > items.size() / 2 + 16)
      items.shrink_to_fit();
  }

  static void Write(JsonWriter& writer, const std::vector<T>& value) {
    writer.BeginArray();
    for (const auto& item : value) {
      JsonValue<T>::Write(writer, item);
    }
    writer.EndArray();
  }
};

template <typename T>
struct JsonValue<std::optional<T>> {
  static bool Read(JsonReader& reader, std::optional<T>& out) {
    switch (reader.CheckNull()) {
      case JsonReader::NullCheck::kNull:
        out.reset();
        return true;
      case JsonReader::NullCheck::kFailed:
        return false;
      case JsonReader::NullCheck::kValue:
        break;
    }
    return JsonValue<T>::Read(reader, out.emplace());
  }

  // Only reached inside arrays and at the top level: an unset optional field
  // is left out of its object instead.
  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    if (value.has_value()) {
      JsonValue<T>::Write(writer, *value);
    } else {
      writer.Null();
    }
  }
};

template <JsonSelfMapped T>
struct JsonValue<T> {
  static bool Read(JsonReader& reader, T& out) { return T::ReadJson(reader, out); }
  static void Write(JsonWriter& writer, const T& value) { T::WriteJson(writer, value); }
};

template <JsonRecord T>
struct JsonValue<T> {
  // The record starts from its defaults so that a null, or a later duplicate
  // member, replaces all of an earlier value.
  static bool Read(JsonReader& reader, T& out) {
    out = T{};
    return reader.ReadObject(T::WardluxJsonFields(), &out);
  }

  static void Write(JsonWriter& writer, const T& value) {
    writer.BeginObject();
    for (const JsonField& field : T::WardluxJsonFields()) {
      field.write(writer, &value, field.name);
    }
    writer.EndObject();
  }
};

}  // namespace wardlux::engine::json_detail
