// Compact JSON output. Strings are copied in runs: only the characters JSON
// must escape and the bytes of multi-byte UTF-8 sequences are looked at one
// by one, and a sequence that is not valid UTF-8 is replaced by U+FFFD so a
// damaged name can never make the written file unreadable.

#include "engine/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace wardlux::engine::json_detail {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at text[at], or 0 when
// the bytes there do not form one (bad lead byte, overlong form, surrogate,
// value beyond U+10FFFF, or a sequence cut short).
std::size_t ValidSequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) {
      secondMin = 0xA0;
    } else if (lead == 0xED) {
      secondMax = 0x9F;
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) {
      secondMin = 0x90;
    } else if (lead == 0xF4) {
      secondMax = 0x8F;
    }
  } else {
    return 0;
  }
  if (text.size() - at < length) {
    return 0;
  }
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < secondMin || second > secondMax) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
      return 0;
    }
  }
  return length;
}

// How many bytes one U+FFFD stands for: the lead byte and the continuation
// bytes that could still have belonged to it, the usual "maximal subpart"
// rule, so one broken character gives one replacement.
std::size_t InvalidSequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t expected = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    expected = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    expected = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    expected = 4;
  }
  std::size_t length = 1;
  while (length < expected && at + length < text.size()) {
    // Only continuation bytes the lead allows in second place extend the
    // subpart; ValidSequenceLength already said the whole does not fit.
    const auto byte = static_cast<unsigned char>(text[at + length]);
    if (!IsContinuation(byte)) {
      break;
    }
    if (length == 1) {
      if ((lead == 0xE0 && byte < 0xA0) || (lead == 0xED && byte > 0x9F) ||
          (lead == 0xF0 && byte < 0x90) || (lead == 0xF4 && byte > 0x8F)) {
        break;
      }
    }
    ++length;
  }
  return length;
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('"');
  std::size_t runStart = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
      ++at;
      continue;
    }
    if (byte >= 0x80) {
      const std::size_t length = ValidSequenceLength(text, at);
      if (length != 0) {
        at += length;
        continue;
      }
    }
    out.append(text.substr(runStart, at - runStart));
    if (byte >= 0x80) {
      out.append(kReplacementCharacter);
      at += InvalidSequenceLength(text, at);
    } else {
      switch (byte) {
        case '"':
          out.append("\\\"");
          break;
        case '\\':
          out.append("\\\\");
          break;
        case '\b':
          out.append("\\b");
          break;
        case '\f':
          out.append("\\f");
          break;
        case '\n':
          out.append("\\n");
          break;
        case '\r':
          out.append("\\r");
          break;
        case '\t':
          out.append("\\t");
          break;
        default: {
          const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
          out.append(escape, sizeof(escape));
          break;
        }
      }
      ++at;
    }
    runStart = at;
  }
  out.append(text.substr(runStart));
  out.push_back('"');
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  // Enough for the longest shortest-round-trip double, "-2.2250738585072014e-308".
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (needsComma_) {
    out_->push_back(',');
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_->push_back('{');
  needsComma_ = false;
}

void JsonWriter::EndObject() {
  out_->push_back('}');
  needsComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_->push_back('[');
  needsComma_ = false;
}

void JsonWriter::EndArray() {
  out_->push_back(']');
  needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendEscaped(*out_, name);
  out_->push_back(':');
  needsComma_ = false;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendEscaped(*out_, text);
  needsComma_ = true;
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_->append(value ? "true" : "false");
  needsComma_ = true;
}

void JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  AppendNumber(*out_, value);
  needsComma_ = true;
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  AppendNumber(*out_, value);
  needsComma_ = true;
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  AppendNumber(*out_, value);
  needsComma_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  out_->append("null");
  needsComma_ = true;
}

}  // namespace wardlux::engine::json_detail
