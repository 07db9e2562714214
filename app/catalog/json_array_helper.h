#pragma once
// Reads a bare JSON array (a feed) through the object mapper, which maps
// objects: the text is wrapped as {"data": + text + } with nothing added and
// mapped onto a one-field record. Whether the text is an array is the
// mapper's to decide; text that is not fails, and the caller adds nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/json/json.h"

namespace wardlux::app {

class JsonArrayHelper {
 public:
  template <typename T>
  struct Wrapper {
    std::vector<T> data;
    WARDLUX_JSON(Wrapper, data)
  };

  template <typename T>
  static engine::Result<std::vector<T>> FromJsonArray(std::string_view json) {
    // The mapper joins the pieces as it copies the text it parses, so the
    // wrapped text is never built apart.
    engine::Result<Wrapper<T>> wrapper =
        engine::FromJsonPieces<Wrapper<T>>({"{\"data\":", json, "}"});
    if (!wrapper.Ok())
      return wrapper.GetError();
    return std::move(wrapper.Value().data);
  }
};

}  // namespace wardlux::app
