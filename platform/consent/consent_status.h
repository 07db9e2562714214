#pragma once
// Where the user stands on consent, as the consent SDK reports it:
//
//   kUnknown      no consent information yet (no update has succeeded, in
//                 this run or an earlier one);
//   kNotRequired  the user need not be asked (outside the consent regions);
//   kRequired     the user must be asked and has not answered yet;
//   kObtained     the user has answered the form, whichever way: the
//                 answer itself is the consent file's affair, not the
//                 status's.

#include <optional>
#include <string_view>

namespace wardlux::platform {

enum class ConsentStatus { kUnknown, kNotRequired, kRequired, kObtained };

// "unknown", "notRequired", "required", "obtained": the consent file's
// spelling.
std::string_view ConsentStatusName(ConsentStatus status);
std::optional<ConsentStatus> ParseConsentStatus(std::string_view name);

}  // namespace wardlux::platform
