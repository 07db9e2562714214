#pragma once
// Asking the operating system to open a URL (store pages, banners). The
// desktop backend hands it to the desktop; tests record what was asked.

#include <string_view>

namespace wardlux::engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

}  // namespace wardlux::engine
