#pragma once
// UTF-8 decoding for text drawing. Text comes from feeds and scenes, so a
// malformed sequence must not stop a frame: each bad byte decodes as the
// replacement character and decoding goes on with the next byte.

#include <cstddef>
#include <string_view>

namespace wardlux::engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `position` and moves `position`
// past it. `position` must be inside `text`.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);

}  // namespace wardlux::engine
