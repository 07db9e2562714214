#pragma once
// Asking the operating system to open a URL (store pages, banners). The
// desktop backend hands it to the desktop; tests record what was asked.

#include <string>
#include <string_view>
#include <vector>

namespace wardlux {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(std::string_view url) override { opened_.emplace_back(url); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace wardlux
