#pragma once
// An ad request as app code builds it: string extras that go with the
// load to the ad server, such as "npa" = "1" for non-personalised ads.
//
//   primary::AdRequest request;
//   request.AddExtra("npa", "1");

#include <map>
#include <string>

namespace wardlux::platform::primary {

class AdRequest {
 public:
  // A later value for the same key replaces the earlier one.
  void AddExtra(std::string key, std::string value) { extras_[std::move(key)] = std::move(value); }
  const std::map<std::string, std::string>& Extras() const { return extras_; }

 private:
  std::map<std::string, std::string> extras_;
};

}  // namespace wardlux::platform::primary
