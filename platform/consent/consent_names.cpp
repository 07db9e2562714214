// The consent file's names of statuses and choices.

#include <array>
#include <utility>

#include "platform/consent/consent_choice.h"
#include "platform/consent/consent_status.h"

namespace wardlux::platform {

namespace {

// Read in both directions, so a status and its spelling must each stand here once; the first match
// wins. A status added to the enum needs a row too, or its name comes out empty and its spelling
// does not parse.
constexpr std::array<std::pair<ConsentStatus, std::string_view>, 4> kStatusNames{{
    {ConsentStatus::kUnknown, "unknown"},
    {ConsentStatus::kNotRequired, "notRequired"},
    {ConsentStatus::kRequired, "required"},
    {ConsentStatus::kObtained, "obtained"},
}};

constexpr std::array<std::pair<ConsentChoice, std::string_view>, 2> kChoiceNames{{
    {ConsentChoice::kConsent, "consent"},
    {ConsentChoice::kDoNotConsent, "doNotConsent"},
}};

template <typename Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                        Value value) {
  // A linear search, returning a view of a string literal, so the result stays valid for the whole
  // run.
  for (const auto& [known, name] : names) {
    if (known == value)
      return name;
  }
  // A value without a row yields an empty name instead of an error.
  return {};
}

template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                             std::string_view name) {
  for (const auto& [value, known] : names) {
    // The match is exact, case included: "required" gives kRequired, "Required" gives nothing.
    if (known == name)
      return value;
  }
  return std::nullopt;
}

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
  return NameOf(kStatusNames, status);
}

std::optional<ConsentStatus> ParseConsentStatus(std::string_view name) {
  return ValueOf(kStatusNames, name);
}

std::string_view ConsentChoiceName(ConsentChoice choice) {
  return NameOf(kChoiceNames, choice);
}

std::optional<ConsentChoice> ParseConsentChoice(std::string_view name) {
  return ValueOf(kChoiceNames, name);
}

}  // namespace wardlux::platform
