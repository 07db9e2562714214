#pragma once
// WARDLUX_JSON(Type, field...) goes inside a record's body and lists the fields
// the JSON mapper reads and writes, in the order they are written. Each JSON
// member is named exactly like its field. Fields left out of the list are
// never touched by the mapper. The record must be default-constructible and
// assignable, and the macro must sit where the mapper can see it (a public
// section); it works the same for nested records and in any namespace.
//
//   struct Game {
//     std::string Name;
//     Sprite Icon;
//     std::string IconUrl;
//     WARDLUX_JSON(Game, Name, IconUrl)
//   };

#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/json_field.h"
#include "engine/json/json_value.h"

namespace wardlux::engine::json_detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename Record, auto Member>
using FieldType = std::remove_cvref_t<decltype(std::declval<Record&>().*Member)>;

template <typename Record, auto Member>
bool ReadField(JsonReader& reader, void* record) {
  return JsonValue<FieldType<Record, Member>>::Read(reader, static_cast<Record*>(record)->*Member);
}

template <typename Record, auto Member>
void WriteField(JsonWriter& writer, const void* record, std::string_view name) {
  const auto& value = static_cast<const Record*>(record)->*Member;
  if constexpr (IsOptional<FieldType<Record, Member>>::value) {
    if (!value.has_value()) {
      return;
    }
  }
  writer.Key(name);
  JsonValue<FieldType<Record, Member>>::Write(writer, value);
}

}  // namespace wardlux::engine::json_detail

// Applies macro(Type, field) to every field; the nested rescans let the list
// run to 256 fields.
#define WARDLUX_JSON_PARENS ()
#define WARDLUX_JSON_EXPAND(...) \
  WARDLUX_JSON_EXPAND4(          \
      WARDLUX_JSON_EXPAND4(WARDLUX_JSON_EXPAND4(WARDLUX_JSON_EXPAND4(__VA_ARGS__))))
#define WARDLUX_JSON_EXPAND4(...) \
  WARDLUX_JSON_EXPAND3(           \
      WARDLUX_JSON_EXPAND3(WARDLUX_JSON_EXPAND3(WARDLUX_JSON_EXPAND3(__VA_ARGS__))))
#define WARDLUX_JSON_EXPAND3(...) \
  WARDLUX_JSON_EXPAND2(           \
      WARDLUX_JSON_EXPAND2(WARDLUX_JSON_EXPAND2(WARDLUX_JSON_EXPAND2(__VA_ARGS__))))
#define WARDLUX_JSON_EXPAND2(...) \
  WARDLUX_JSON_EXPAND1(           \
      WARDLUX_JSON_EXPAND1(WARDLUX_JSON_EXPAND1(WARDLUX_JSON_EXPAND1(__VA_ARGS__))))
#define WARDLUX_JSON_EXPAND1(...) __VA_ARGS__
#define WARDLUX_JSON_FOR_EACH(macro, type, ...) \
  __VA_OPT__(WARDLUX_JSON_EXPAND(WARDLUX_JSON_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define WARDLUX_JSON_FOR_EACH_STEP(macro, type, field, ...) \
  macro(type, field)                                        \
      __VA_OPT__(WARDLUX_JSON_FOR_EACH_AGAIN WARDLUX_JSON_PARENS(macro, type, __VA_ARGS__))
#define WARDLUX_JSON_FOR_EACH_AGAIN() WARDLUX_JSON_FOR_EACH_STEP

#define WARDLUX_JSON_FIELD(Type, field)                                       \
  ::wardlux::engine::json_detail::JsonField{                                  \
      #field, &::wardlux::engine::json_detail::ReadField<Type, &Type::field>, \
      &::wardlux::engine::json_detail::WriteField<Type, &Type::field>},

// The list ends in an empty entry so that a record without fields still
// declares a valid array; the entry is not part of the list handed out.
#define WARDLUX_JSON(Type, ...)                                                                    \
  static ::wardlux::engine::json_detail::JsonFieldList WardluxJsonFields() {                       \
    static constexpr ::wardlux::engine::json_detail::JsonField kFields[] = {WARDLUX_JSON_FOR_EACH( \
        WARDLUX_JSON_FIELD, Type, __VA_ARGS__)::wardlux::engine::json_detail::JsonField{}};        \
    return ::wardlux::engine::json_detail::JsonFieldList(kFields, std::size(kFields) - 1);         \
  }
