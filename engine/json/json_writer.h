#pragma once
// Appends compact JSON to a string: no blanks, standard escaping, numbers in
// their shortest round-trip form. Strings are written as valid UTF-8 whatever
// they hold, so the output always parses: invalid byte sequences become
// U+FFFD. Non-finite numbers have no JSON form and are written as null.

#include <cstdint>
#include <string>
#include <string_view>

namespace wardlux::engine::json_detail {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(&out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // A member name inside an object; the member's value is written next.
  void Key(std::string_view name);

  void String(std::string_view text);
  void Bool(bool value);
  void Int(std::int64_t value);
  void Float(float value);
  void Double(double value);
  void Null();

 private:
  void BeforeValue();

  std::string* out_;
  // Set after a complete value, so the next value or key of the same
  // container is preceded by a comma.
  bool needsComma_ = false;
};

}  // namespace wardlux::engine::json_detail
