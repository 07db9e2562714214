#pragma once
// Settings of the sample content generator.

#include <string>

namespace wardlux::tools {

struct SampleContentOptions {
  // The host every absolute URL in the content names.
  std::string primaryHost = "content.wardlux.com";
};

}  // namespace wardlux::tools
