#pragma once
// One of the maker's other apps that a cross-promotion banner advertises:
// its store id and the analytics event a tap on its banner logs.

#include <string>

namespace wardlux::app {

struct PromotedApp {
  std::string applicationId;
  std::string clickEvent;
};

}  // namespace wardlux::app
