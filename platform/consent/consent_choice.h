#pragma once
// What the user answered on the consent form. The status says only that
// the user answered (kObtained either way, as a phone's consent SDK
// reports it); the answer is kept beside it in the consent file, where
// the ads SDK reads it, as a phone's ads SDK reads the consent string the
// consent SDK stores: an ads SDK serves a user who did not consent only
// non-personalised ads, whether or not the request asks for them ("npa").

#include <optional>
#include <string_view>

namespace wardlux::platform {

enum class ConsentChoice { kConsent, kDoNotConsent };

// "consent", "doNotConsent": the consent file's spelling.
std::string_view ConsentChoiceName(ConsentChoice choice);
std::optional<ConsentChoice> ParseConsentChoice(std::string_view name);

}  // namespace wardlux::platform
