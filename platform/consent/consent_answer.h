#pragma once
// The consent server's answer for this user, a small JSON object:
//
//   {"consentRequired":true}
//
// Other members are ignored, so the server may say more than this SDK
// reads. A body that is not such an object, or has no boolean
// "consentRequired", is an error naming what is wrong.

#include <string_view>

#include "engine/core/result.h"

namespace wardlux::platform {

struct ConsentAnswer {
  bool consentRequired = true;
};

engine::Result<ConsentAnswer> ParseConsentAnswer(std::string_view text);

}  // namespace wardlux::platform
