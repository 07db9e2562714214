#include "app/editor/log_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace wardlux::app {

std::string FloatText(float value) {
  char buffer[32];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

std::string Vector2Text(engine::Vector2 value) {
  char buffer[96];
  const int length = std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)",
                                   static_cast<double>(value.x), static_cast<double>(value.y));
  if (length <= 0)
    return "(?, ?)";
  // The largest floats take 40 digits each, which the buffer holds; a
  // shorter write is never read past its end.
  return std::string(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}

}  // namespace wardlux::app
