#pragma once
// Opening URLs (store pages, banners) in the desktop's browser through SDL,
// for the window front end. Each URL is logged, and a failure to open one
// is a warning, since the app has nothing else to do about it.

#include "engine/device/url_opener.h"

namespace wardlux::engine {
class Log;
}  // namespace wardlux::engine

namespace wardlux::platform {

class SdlUrlOpener final : public engine::UrlOpener {
 public:
  explicit SdlUrlOpener(engine::Log& log) : log_(log) {}
  void Open(std::string_view url) override;

 private:
  engine::Log& log_;
};

}  // namespace wardlux::platform
