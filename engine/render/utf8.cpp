// A strict UTF-8 decoder: overlong forms, surrogates and values past
// U+10FFFF are refused, as the encoding's own rules require.

#include "engine/render/utf8.h"

#include <cstdint>

namespace wardlux::engine {

// Every path moves position by at least one byte, so a caller's loop over the text ends.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  int length;
  char32_t value;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    // The smallest value that needs this length; anything below it is overlong. C0 80 decodes to
    // 0, under 0x80, and is refused.
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++position;
    return kReplacementCharacter;
  }
  // Checked before the loop so that its reads stay inside the text.
  if (position + length > text.size()) {
    ++position;
    return kReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = byte(position + i);
    if ((next & 0xC0) != 0x80) {
      ++position;
      return kReplacementCharacter;
    }
    // Each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026.
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++position;
    return kReplacementCharacter;
  }
  position += length;
  return value;
}

}  // namespace wardlux::engine
