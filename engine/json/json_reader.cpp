// The parsing half of the JSON mapper, on simdjson's On-Demand API.
//
// On-Demand reads lazily and leaves much of the checking to its caller, so
// this file does what the library does not:
// - every call's error code is checked (the library is built here without
//   exceptions, so there is no other way for an error to surface);
// - members no field asks for are walked and checked all the same, because
//   On-Demand would otherwise skip them by counting brackets and accept text
//   such as `[1 2}` inside them;
// - nesting is limited here, because On-Demand only enforces its depth limit
//   in development builds and our walk recurses;
// - after the top-level value only white space may follow, which On-Demand
//   does not check on its own;
// - a UTF-8 byte-order mark is dropped, and the text is copied into a buffer
//   with the padding the library reads past the end.
// The first error ends the parse; the caller gets the error and never the
// records built before it, which matters because On-Demand finds a truncated
// text only at its end.

#include "engine/json/json_reader.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if SIMDJSON_EXCEPTIONS
#error "The JSON reader checks simdjson's error codes; build it with SIMDJSON_EXCEPTIONS=0."
#endif

namespace wardlux::engine::json_detail {

namespace od = simdjson::ondemand;

namespace {

// Deeper texts are refused. Real feeds nest three levels; the limit only has
// to keep the recursive walk's stack use small.
constexpr int kMaxDepth = 512;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Longer tokens are shortened in error messages.
constexpr std::size_t kMaxQuotedToken = 40;

// One step of the path to the value being read: a member name, or an array
// index when the name is empty.
struct PathStep {
  std::string_view name;
  std::size_t index = 0;
};

enum class NumberShape { kInvalid, kInteger, kFractional };

bool IsJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimTrailingSpace(std::string_view token) {
  while (!token.empty() && IsJsonSpace(token.back())) {
    token.remove_suffix(1);
  }
  return token;
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
NumberShape ClassifyNumber(std::string_view token) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t start = at;
    while (at < token.size() && IsDigit(token[at])) {
      ++at;
    }
    return at - start;
  };
  if (at < token.size() && token[at] == '-') {
    ++at;
  }
  if (at < token.size() && token[at] == '0') {
    ++at;
  } else if (at >= token.size() || !IsDigit(token[at]) || digits() == 0) {
    return NumberShape::kInvalid;
  }
  NumberShape shape = NumberShape::kInteger;
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (digits() == 0) {
      return NumberShape::kInvalid;
    }
    shape = NumberShape::kFractional;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
      ++at;
    }
    if (digits() == 0) {
      return NumberShape::kInvalid;
    }
    shape = NumberShape::kFractional;
  }
  return at == token.size() ? shape : NumberShape::kInvalid;
}

// A token as it may appear in a log line: short, and printable ASCII only.
std::string Quote(std::string_view token) {
  std::string quoted;
  const std::size_t length = std::min(token.size(), kMaxQuotedToken);
  for (std::size_t i = 0; i < length; ++i) {
    const char c = token[i];
    quoted.push_back(c >= 0x20 && c < 0x7F ? c : '?');
  }
  if (token.size() > length) {
    quoted.append("...");
  }
  return quoted;
}

std::string_view Describe(od::json_type type) {
  switch (type) {
    case od::json_type::object:
      return "an object";
    case od::json_type::array:
      return "an array";
    case od::json_type::string:
      return "a string";
    case od::json_type::number:
      return "a number";
    case od::json_type::boolean:
      return "a boolean";
    case od::json_type::null:
      return "null";
  }
  return "an unknown value";
}

std::string TextErrorMessage(simdjson::error_code error) {
  switch (error) {
    case simdjson::EMPTY:
      return "the text holds no JSON value (it is empty or blank)";
    case simdjson::UTF8_ERROR:
      return "the text is not valid UTF-8";
    case simdjson::UNESCAPED_CHARS:
      return "a string holds an unescaped control character";
    case simdjson::UNCLOSED_STRING:
      return "a string is not closed";
    case simdjson::CAPACITY:
      return "the text is too long";
    case simdjson::MEMALLOC:
      return "not enough memory to read the text";
    default:
      return std::string("malformed JSON: ") + simdjson::error_message(error);
  }
}

}  // namespace

struct JsonReadState {
  const char* text = nullptr;  // the padded copy
  std::size_t length = 0;
  std::size_t skippedPrefix = 0;  // a byte-order mark in front of `text`
  od::document* document = nullptr;
  std::vector<PathStep> path;
  int depth = 0;
  JsonUnknownMembers unknown = JsonUnknownMembers::kIgnored;
  std::string error;
};

namespace {

// The value a result holds, where it is: get() copies it out, and a copy
// of what was stored just before stalls the loop on every member.
template <typename T>
T& HeldValue(simdjson::simdjson_result<T>& result) {
  return const_cast<T&>(std::as_const(result).value_unsafe());
}

od::value& ValueOf(void* value) {
  return *static_cast<od::value*>(value);
}

bool AtEnd(const JsonReadState& state, const char* location) {
  return location >= state.text + state.length;
}

constexpr std::string_view kEndsEarly = "the text ends before its arrays and objects are closed";

std::string PathText(const JsonReadState& state) {
  std::string text;
  for (const PathStep& step : state.path) {
    if (step.name.empty()) {
      text += '[';
      text += std::to_string(step.index);
      text += ']';
    } else {
      if (!text.empty()) {
        text += '.';
      }
      text += step.name;
    }
  }
  return text;
}

// Records the error and returns false, for `return Fail(...)`.
bool Fail(JsonReadState& state, std::string_view message, const char* location) {
  std::string text = PathText(state);
  if (!text.empty()) {
    text += ": ";
  }
  text += message;
  if (location != nullptr && location >= state.text && location <= state.text + state.length) {
    text += " (at byte ";
    text += std::to_string(static_cast<std::size_t>(location - state.text) + state.skippedPrefix);
    text += ')';
  }
  state.error = std::move(text);
  return false;
}

// A token that cannot start a value, or the end of the text where one should be.
bool Unexpected(JsonReadState& state, std::string_view token) {
  if (AtEnd(state, token.data())) {
    return Fail(state, kEndsEarly, token.data());
  }
  return Fail(state, "malformed JSON: unexpected " + Quote(token), token.data());
}

// For errors the library reports while moving through the text.
bool FailParse(JsonReadState& state, simdjson::error_code error) {
  const char* location = nullptr;
  if (state.document->current_location().get(location) != simdjson::SUCCESS) {
    location = nullptr;
  }
  switch (error) {
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
      return Fail(state, kEndsEarly, location);
    case simdjson::STRING_ERROR:
      return Fail(state, "a string holds an invalid escape or an unpaired surrogate", location);
    case simdjson::TAPE_ERROR:
      if (location == nullptr || AtEnd(state, location)) {
        return Fail(state, kEndsEarly, location);
      }
      return Fail(state, "malformed JSON (a missing or extra comma, colon, bracket or brace)",
                  location);
    default:
      return Fail(state, std::string("malformed JSON: ") + simdjson::error_message(error),
                  location);
  }
}

// What a value is, for "expected ..., found ..." messages; false when the
// token is not even well-formed, after recording that error instead.
bool DescribeValue(JsonReadState& state, od::value& value, std::string& description) {
  const std::string_view token = TrimTrailingSpace(value.raw_json_token());
  od::json_type type;
  if (value.type().get(type) != simdjson::SUCCESS) {
    return Unexpected(state, token);
  }
  switch (type) {
    case od::json_type::number:
      if (ClassifyNumber(token) == NumberShape::kInvalid) {
        return Fail(state, "malformed number " + Quote(token), token.data());
      }
      description = Quote(token);
      return true;
    case od::json_type::boolean:
    case od::json_type::null:
      if (token != "true" && token != "false" && token != "null") {
        return Unexpected(state, token);
      }
      description = std::string(token);
      return true;
    default:
      description = std::string(Describe(type));
      return true;
  }
}

bool Mismatch(JsonReadState& state, od::value& value, std::string_view expected) {
  std::string found;
  if (!DescribeValue(state, value, found)) {
    return false;
  }
  return Fail(state, "expected " + std::string(expected) + ", found " + found,
              value.raw_json_token().data());
}

// After a typed read failed: a null sets the default, anything else is an error.
template <typename T>
bool NullOrMismatch(JsonReadState& state, od::value& value, simdjson::error_code error,
                    std::string_view expected, T& out) {
  if (error != simdjson::INCORRECT_TYPE) {
    return FailParse(state, error);
  }
  bool isNull = false;
  if (value.is_null().get(isNull) == simdjson::SUCCESS && isNull) {
    out = T{};
    return true;
  }
  return Mismatch(state, value, expected);
}

// What a number field accepts, for messages about numbers it refused.
enum class NumberTarget { kInt32, kInt64, kFloat, kDouble };

std::string_view TargetName(NumberTarget target) {
  switch (target) {
    case NumberTarget::kInt32:
      return "a 32-bit integer";
    case NumberTarget::kInt64:
      return "a 64-bit integer";
    case NumberTarget::kFloat:
      return "a float";
    case NumberTarget::kDouble:
      return "a double";
  }
  return "a number";
}

bool OutOfRange(JsonReadState& state, std::string_view token, NumberTarget target) {
  return Fail(state,
              "number " + Quote(token) + " is out of range for " + std::string(TargetName(target)),
              token.data());
}

bool IsIntegerTarget(NumberTarget target) {
  return target == NumberTarget::kInt32 || target == NumberTarget::kInt64;
}

// A number the library would not give as asked: say why in the reader's words.
bool NumberProblem(JsonReadState& state, std::string_view token, NumberTarget target) {
  if (AtEnd(state, token.data() + token.size())) {
    return Fail(state, kEndsEarly, token.data());
  }
  switch (ClassifyNumber(token)) {
    case NumberShape::kInvalid:
      return Fail(state, "malformed number " + Quote(token), token.data());
    case NumberShape::kFractional:
      if (IsIntegerTarget(target)) {
        return Fail(state, "expected an integer, found " + Quote(token), token.data());
      }
      break;
    case NumberShape::kInteger:
      break;
  }
  return OutOfRange(state, token, target);
}

bool StartsNumber(std::string_view token) {
  return !token.empty() && (token.front() == '-' || IsDigit(token.front()));
}

bool ReadInteger(JsonReadState& state, od::value& value, NumberTarget target, std::int64_t& out) {
  std::int64_t number = 0;
  const simdjson::error_code error = value.get_int64().get(number);
  if (error == simdjson::SUCCESS &&
      (target == NumberTarget::kInt64 || (number >= INT32_MIN && number <= INT32_MAX))) {
    out = number;
    return true;
  }
  // The token is only looked at to explain a refusal.
  const std::string_view token = TrimTrailingSpace(value.raw_json_token());
  if (error == simdjson::SUCCESS) {
    return OutOfRange(state, token, target);
  }
  if (StartsNumber(token)) {
    return NumberProblem(state, token, target);
  }
  return NullOrMismatch(state, value, error, "an integer", out);
}

bool ReadNumber(JsonReadState& state, od::value& value, NumberTarget target, double& out) {
  const simdjson::error_code error = value.get_double().get(out);
  if (error == simdjson::SUCCESS) {
    return true;
  }
  const std::string_view token = TrimTrailingSpace(value.raw_json_token());
  if (StartsNumber(token)) {
    return NumberProblem(state, token, target);
  }
  return NullOrMismatch(state, value, error, "a number", out);
}

// Called once the value's object or array has been entered.
bool OpenContainer(JsonReadState& state, od::value& value) {
  if (++state.depth > kMaxDepth) {
    return Fail(
        state,
        "the text nests arrays and objects deeper than " + std::to_string(kMaxDepth) + " levels",
        value.raw_json_token().data());
  }
  return true;
}

bool SkipValue(JsonReadState& state, od::value& value);

bool SkipObject(JsonReadState& state, od::object& object) {
  for (auto member : object) {
    od::field field;
    simdjson::error_code error = std::move(member).get(field);
    if (error != simdjson::SUCCESS) {
      return FailParse(state, error);
    }
    std::string_view key;
    error = field.unescaped_key().get(key);
    if (error != simdjson::SUCCESS) {
      return FailParse(state, error);
    }
    state.path.push_back({key.empty() ? std::string_view("\"\"") : key});
    if (!SkipValue(state, field.value())) {
      return false;
    }
    state.path.pop_back();
  }
  return true;
}

bool SkipArray(JsonReadState& state, od::array& array) {
  state.path.push_back({});
  for (auto element : array) {
    od::value item;
    const simdjson::error_code error = std::move(element).get(item);
    if (error != simdjson::SUCCESS) {
      // A fault between elements belongs to the array, not to an element.
      state.path.pop_back();
      return FailParse(state, error);
    }
    if (!SkipValue(state, item)) {
      return false;
    }
    ++state.path.back().index;
  }
  state.path.pop_back();
  return true;
}

// Checks a value no field asks for, all the way down.
bool SkipValue(JsonReadState& state, od::value& value) {
  const std::string_view token = TrimTrailingSpace(value.raw_json_token());
  od::json_type type;
  simdjson::error_code error = value.type().get(type);
  if (error != simdjson::SUCCESS) {
    return Unexpected(state, token);
  }
  switch (type) {
    case od::json_type::object: {
      od::object object;
      error = value.get_object().get(object);
      if (error != simdjson::SUCCESS) {
        return FailParse(state, error);
      }
      if (!OpenContainer(state, value) || !SkipObject(state, object)) {
        return false;
      }
      --state.depth;
      return true;
    }
    case od::json_type::array: {
      od::array array;
      error = value.get_array().get(array);
      if (error != simdjson::SUCCESS) {
        return FailParse(state, error);
      }
      if (!OpenContainer(state, value) || !SkipArray(state, array)) {
        return false;
      }
      --state.depth;
      return true;
    }
    case od::json_type::string: {
      std::string_view text;
      error = value.get_string().get(text);
      return error == simdjson::SUCCESS || FailParse(state, error);
    }
    case od::json_type::number:
      // Left unread, the value is stepped over by the enclosing loop.
      if (ClassifyNumber(token) == NumberShape::kInvalid) {
        return Fail(state, "malformed number " + Quote(token), token.data());
      }
      if (AtEnd(state, token.data() + token.size())) {
        return Fail(state, kEndsEarly, token.data());
      }
      return true;
    case od::json_type::boolean: {
      bool flag = false;
      if (value.get_bool().get(flag) != simdjson::SUCCESS) {
        return Unexpected(state, token);
      }
      return true;
    }
    case od::json_type::null: {
      bool isNull = false;
      if (value.is_null().get(isNull) != simdjson::SUCCESS || !isNull) {
        return Unexpected(state, token);
      }
      return true;
    }
  }
  return Unexpected(state, token);
}

// Whether the raw key (just past its opening quote, with the text's padding
// after it) is exactly `name` followed by the closing quote. Field names are
// a few letters long: a plain loop beats a call to memcmp.
bool RawKeyIs(const char* raw, std::string_view name) {
  if (raw[name.size()] != '"')
    return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (raw[i] != name[i])
      return false;
  }
  return true;
}

const JsonField* FindField(JsonFieldList fields, std::string_view key) {
  for (const JsonField& field : fields) {
    if (field.name == key) {
      return &field;
    }
  }
  return nullptr;
}

bool ReadMembers(JsonReadState& state, od::object& object, JsonFieldList fields, void* record) {
  // Texts we write, and most we read, list members in field order, so the
  // field after the last one matched is tried first, on the raw key.
  std::size_t next = 0;
  for (auto member : object) {
    if (member.error() != simdjson::SUCCESS) {
      return FailParse(state, member.error());
    }
    od::field& field = HeldValue(member);
    // Unescaping the key below consumes it; its place is kept for errors.
    // raw() points just past the opening quote.
    const char* keyAt = field.key().raw() - 1;
    const JsonField* match = nullptr;
    // A raw key equal to a field name has no escapes in it, so it is that name.
    if (next < fields.size() && RawKeyIs(field.key().raw(), fields[next].name)) {
      match = &fields[next];
    } else {
      std::string_view key;
      const simdjson::error_code error = field.unescaped_key().get(key);
      if (error != simdjson::SUCCESS) {
        return FailParse(state, error);
      }
      match = FindField(fields, key);
      if (match == nullptr) {
        state.path.push_back({key.empty() ? std::string_view("\"\"") : key});
        if (state.unknown == JsonUnknownMembers::kRefused) {
          return Fail(state, "unknown member", keyAt);
        }
        if (!SkipValue(state, field.value())) {
          return false;
        }
        state.path.pop_back();
        continue;
      }
    }
    state.path.push_back({match->name});
    JsonReader reader(state, &field.value());
    if (!match->read(reader, record)) {
      return false;
    }
    state.path.pop_back();
    next = static_cast<std::size_t>(match - fields.data()) + 1;
  }
  return true;
}

bool ReadObjectValue(JsonReadState& state, od::value& value, JsonFieldList fields, void* record);

// Where the value starts in the text.
const char* StartOf(od::value& value) {
  return value.raw_json_token().data();
}

bool ReadElements(JsonReadState& state, od::array& array, void* container,
                  const ElementSink& sink) {
  state.path.push_back({});
  // The first element's length in the text, up to the second's start, and
  // what is left of the text after that tell how many elements there may
  // be, so the container is sized once rather than grown step by step.
  const char* firstAt = nullptr;
  bool reserved = false;
  for (auto entry : array) {
    if (entry.error() != simdjson::SUCCESS) {
      state.path.pop_back();
      return FailParse(state, entry.error());
    }
    od::value& item = HeldValue(entry);
    const std::size_t index = state.path.back().index;
    if (index == 0 && sink.reserve) {
      firstAt = StartOf(item);
    } else if (index == 1 && sink.reserve) {
      const char* secondAt = StartOf(item);
      const std::size_t left = static_cast<std::size_t>(state.text + state.length - secondAt);
      const auto length = static_cast<std::size_t>(secondAt - firstAt);
      if (length > 0) {
        sink.reserve(container, 1 + left / length + 1, left);
        reserved = true;
      }
    }
    if (sink.append) {
      void* record = sink.append(container);
      if (!ReadObjectValue(state, item, sink.fields, record)) {
        return false;
      }
    } else {
      JsonReader reader(state, &item);
      if (!sink.read(reader, container)) {
        return false;
      }
    }
    ++state.path.back().index;
  }
  state.path.pop_back();
  if (reserved && sink.release)
    sink.release(container);
  return true;
}

bool ReadObjectValue(JsonReadState& state, od::value& value, JsonFieldList fields, void* record) {
  od::object object;
  const simdjson::error_code error = value.get_object().get(object);
  if (error != simdjson::SUCCESS) {
    int unused = 0;
    return NullOrMismatch(state, value, error, "an object", unused);
  }
  if (!OpenContainer(state, value) || !ReadMembers(state, object, fields, record)) {
    return false;
  }
  --state.depth;
  return true;
}

bool ReadArrayValue(JsonReadState& state, od::value& value, void* container,
                    const ElementSink& sink) {
  od::array array;
  const simdjson::error_code error = value.get_array().get(array);
  if (error != simdjson::SUCCESS) {
    int unused = 0;
    return NullOrMismatch(state, value, error, "an array", unused);
  }
  if (!OpenContainer(state, value) || !ReadElements(state, array, container, sink)) {
    return false;
  }
  --state.depth;
  return true;
}

// The first token of the text, for describing what stands where an object or
// array was expected.
std::string_view FirstToken(const JsonReadState& state) {
  std::size_t start = 0;
  while (start < state.length && IsJsonSpace(state.text[start])) {
    ++start;
  }
  std::size_t end = start;
  while (end < state.length && !IsJsonSpace(state.text[end])) {
    ++end;
  }
  return std::string_view(state.text + start, end - start);
}

template <typename ReadRoot>
Status ReadText(std::span<const std::string_view> pieces, od::json_type rootType,
                JsonUnknownMembers unknown, ReadRoot readRoot) {
  try {
    JsonReadState state;
    state.unknown = unknown;
    std::size_t size = 0;
    for (std::string_view piece : pieces)
      size += piece.size();
    // The library reads up to SIMDJSON_PADDING bytes past the text's end.
    const std::size_t capacity = size + simdjson::SIMDJSON_PADDING;
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    char* end = buffer.get();
    for (std::string_view piece : pieces) {
      if (!piece.empty()) {
        std::memcpy(end, piece.data(), piece.size());
        end += piece.size();
      }
    }
    std::memset(end, 0, simdjson::SIMDJSON_PADDING);
    std::string_view text(buffer.get(), size);
    if (text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
      state.skippedPrefix = kByteOrderMark.size();
    }
    state.text = text.data();
    state.length = text.size();

    od::parser parser;
    od::document document;
    simdjson::error_code error =
        parser
            .iterate(simdjson::padded_string_view(text.data(), text.size(),
                                                  text.size() + simdjson::SIMDJSON_PADDING))
            .get(document);
    if (error != simdjson::SUCCESS) {
      return Error{TextErrorMessage(error)};
    }
    state.document = &document;

    od::json_type type;
    if (document.type().get(type) != simdjson::SUCCESS) {
      return Error{"the text is not JSON (it starts with " + Quote(FirstToken(state)) + ")"};
    }
    if (type != rootType) {
      Fail(state,
           "expected " + std::string(Describe(rootType)) + ", found " +
               (type == od::json_type::object || type == od::json_type::array ||
                        type == od::json_type::string
                    ? std::string(Describe(type))
                    : Quote(FirstToken(state))),
           nullptr);
      return Error{std::move(state.error)};
    }
    od::value root;
    error = document.get_value().get(root);
    if (error != simdjson::SUCCESS) {
      FailParse(state, error);
      return Error{std::move(state.error)};
    }
    if (!readRoot(state, root)) {
      return Error{std::move(state.error)};
    }

    // current_location() reports OUT_OF_BOUNDS exactly when every token has
    // been read; a location means something follows the value.
    const char* rest = nullptr;
    error = document.current_location().get(rest);
    if (error == simdjson::SUCCESS) {
      Fail(state, "unexpected text after the JSON value: " + Quote(TrimTrailingSpace(rest)), rest);
      return Error{std::move(state.error)};
    }
    if (error != simdjson::OUT_OF_BOUNDS) {
      FailParse(state, error);
      return Error{std::move(state.error)};
    }
    return Status::Success();
  } catch (const std::bad_alloc&) {
    return Error{"not enough memory to read the text"};
  } catch (const std::exception& exception) {
    // Only allocation can throw here; this keeps any other such failure a value too.
    return Error{std::string("could not read the text: ") + exception.what()};
  }
}

}  // namespace

Status JsonReader::ReadObjectText(std::span<const std::string_view> pieces, JsonFieldList fields,
                                  void* record, JsonUnknownMembers unknown) {
  return ReadText(pieces, od::json_type::object, unknown,
                  [&](JsonReadState& state, od::value& root) {
                    return ReadObjectValue(state, root, fields, record);
                  });
}

Status JsonReader::ReadArrayText(std::span<const std::string_view> pieces, void* container,
                                 const ElementSink& sink, JsonUnknownMembers unknown) {
  return ReadText(pieces, od::json_type::array, unknown,
                  [&](JsonReadState& state, od::value& root) {
                    return ReadArrayValue(state, root, container, sink);
                  });
}

bool JsonReader::ReadString(std::string& out) {
  od::value& value = ValueOf(value_);
  std::string_view text;
  const simdjson::error_code error = value.get_string().get(text);
  if (error == simdjson::SUCCESS) {
    if (out.empty()) {
      // Sized once, then copied: cheaper than a general assignment.
      out.reserve(text.size());
      out.append(text.data(), text.size());
    } else {
      out.assign(text);
    }
    return true;
  }
  return NullOrMismatch(*state_, value, error, "a string", out);
}

bool JsonReader::ReadBool(bool& out) {
  od::value& value = ValueOf(value_);
  bool flag = false;
  const simdjson::error_code error = value.get_bool().get(flag);
  if (error == simdjson::SUCCESS) {
    out = flag;
    return true;
  }
  return NullOrMismatch(*state_, value, error, "true or false", out);
}

bool JsonReader::ReadInt32(std::int32_t& out) {
  std::int64_t number = 0;
  if (!ReadInteger(*state_, ValueOf(value_), NumberTarget::kInt32, number)) {
    return false;
  }
  out = static_cast<std::int32_t>(number);
  return true;
}

bool JsonReader::ReadInt64(std::int64_t& out) {
  return ReadInteger(*state_, ValueOf(value_), NumberTarget::kInt64, out);
}

bool JsonReader::ReadFloat(float& out) {
  od::value& value = ValueOf(value_);
  double number = 0;
  if (!ReadNumber(*state_, value, NumberTarget::kFloat, number)) {
    return false;
  }
  const std::string_view token = TrimTrailingSpace(value.raw_json_token());
  if (!StartsNumber(token)) {
    out = 0;  // the value was null
    return true;
  }
  // Parsed again as a float: rounding the double to float can land on the
  // wrong neighbour, and a written float must read back exactly.
  float single = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), single);
  if (result.ec == std::errc::result_out_of_range && std::fabs(number) < 1) {
    single = std::copysign(0.0f, static_cast<float>(number));
  } else if (result.ec != std::errc() || result.ptr != token.data() + token.size()) {
    return OutOfRange(*state_, token, NumberTarget::kFloat);
  }
  out = single;
  return true;
}

bool JsonReader::ReadDouble(double& out) {
  return ReadNumber(*state_, ValueOf(value_), NumberTarget::kDouble, out);
}

JsonReader::NullCheck JsonReader::CheckNull() {
  od::value& value = ValueOf(value_);
  bool isNull = false;
  if (value.is_null().get(isNull) != simdjson::SUCCESS) {
    Mismatch(*state_, value, "a value");
    return NullCheck::kFailed;
  }
  return isNull ? NullCheck::kNull : NullCheck::kValue;
}

bool JsonReader::ReadKind(JsonKind& out) {
  od::value& value = ValueOf(value_);
  od::json_type type;
  if (value.type().get(type) != simdjson::SUCCESS)
    return Unexpected(*state_, TrimTrailingSpace(value.raw_json_token()));
  switch (type) {
    case od::json_type::object:
      out = JsonKind::kObject;
      return true;
    case od::json_type::array:
      out = JsonKind::kArray;
      return true;
    case od::json_type::string:
      out = JsonKind::kString;
      return true;
    case od::json_type::number:
      out = JsonKind::kNumber;
      return true;
    case od::json_type::boolean:
      out = JsonKind::kBool;
      return true;
    case od::json_type::null:
      out = JsonKind::kNull;
      return true;
  }
  return Unexpected(*state_, TrimTrailingSpace(value.raw_json_token()));
}

bool JsonReader::Reject(std::string_view reason) {
  return Fail(*state_, reason, nullptr);
}

bool JsonReader::ReadArray(void* container, const ElementSink& sink) {
  return ReadArrayValue(*state_, ValueOf(value_), container, sink);
}

bool JsonReader::ReadObject(JsonFieldList fields, void* record) {
  return ReadObjectValue(*state_, ValueOf(value_), fields, record);
}

}  // namespace wardlux::engine::json_detail
