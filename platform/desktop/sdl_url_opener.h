#pragma once
// Opening URLs (store pages, banners) in the desktop's browser through SDL,
// for the window front end. Each URL is logged, and a failure to open one
// is a warning, since the app has nothing else to do about it.

#include "engine/device/url_opener.h"

namespace wardlux {

class Log;

class SdlUrlOpener final : public UrlOpener {
 public:
  explicit SdlUrlOpener(Log& log) : log_(log) {}
  void Open(std::string_view url) override;

 private:
  Log& log_;
};

}  // namespace wardlux
