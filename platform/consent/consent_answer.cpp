#include "platform/consent/consent_answer.h"

#include <optional>

#include "engine/json/json.h"

namespace wardlux::platform {

namespace {

struct ConsentAnswerData {
  std::optional<bool> consentRequired;
  WARDLUX_JSON(ConsentAnswerData, consentRequired)
};

}  // namespace

engine::Result<ConsentAnswer> ParseConsentAnswer(std::string_view text) {
  engine::Result<ConsentAnswerData> data = engine::FromJson<ConsentAnswerData>(text);
  if (!data.Ok())
    return data.GetError();
  // A missing member would otherwise read as the default; the server must
  // say which way it decided.
  if (!data->consentRequired)
    return engine::Error{"consentRequired: missing"};
  return ConsentAnswer{*data->consentRequired};
}

}  // namespace wardlux::platform
