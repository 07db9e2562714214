#pragma once
// The URL opener of tests and headless runs: nothing opens, every URL asked
// for is recorded in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/url_opener.h"

namespace wardlux::engine {

class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(std::string_view url) override { opened_.emplace_back(url); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace wardlux::engine
