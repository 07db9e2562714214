// The consent status and choice in the dump's format, spelt as in the
// consent file.

#include "platform/consent/consent_dump.h"

#include "platform/consent/consent_choice.h"
#include "platform/consent/consent_service.h"
#include "platform/consent/consent_status.h"

namespace wardlux::platform {

engine::DumpConsent ConsentDump(const ConsentService& consent) {
  engine::DumpConsent dumped;
  dumped.status = std::string(ConsentStatusName(consent.GetConsentStatus()));
  if (const std::optional<ConsentChoice> choice = consent.Choice())
    dumped.choice = std::string(ConsentChoiceName(*choice));
  return dumped;
}

}  // namespace wardlux::platform
