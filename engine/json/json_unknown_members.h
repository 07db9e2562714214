#pragma once
// What reading does with a member that no field of its record asks for:
// ignores it (the default, so feeds may grow members), or refuses the text
// with an error naming the member, for hand-written files where a misspelt
// member would otherwise silently keep its field's default.

namespace wardlux::engine {

enum class JsonUnknownMembers { kIgnored, kRefused };

}  // namespace wardlux::engine
