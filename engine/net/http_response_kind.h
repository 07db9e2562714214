#pragma once
// What a GET request does with the body once it has arrived: keep it as
// text, or decode it into a texture as well.

namespace wardlux::engine {

enum class HttpResponseKind { kText, kPicture };

}  // namespace wardlux::engine
