#pragma once
// The consent SDK as the app calls it: the one view app code has of it,
// a runtime service found with `Services().Get<ConsentInformation>()`.
//
//   consent.Update(parameters, onUpdated, onUpdateFailed);
//   consent.LoadAndShowConsentFormIfRequired(onDismissed);
//   if (consent.GetConsentStatus() == ConsentStatus::kObtained) ...
//
// Every completion runs on the main thread, from a later frame: never
// inside the call that asked for it, so a caller may start the next step
// from a completion without reentering the SDK's own.

#include <functional>
#include <optional>

#include "platform/consent/consent_error.h"
#include "platform/consent/consent_request_parameters.h"
#include "platform/consent/consent_status.h"

namespace wardlux::platform {

class ConsentInformation {
 public:
  using UpdateSucceeded = std::function<void()>;
  using UpdateFailed = std::function<void(ConsentError)>;
  // The error is none when the form was answered or was not needed.
  using FormDismissed = std::function<void(std::optional<ConsentError>)>;

  virtual ~ConsentInformation() = default;

  // Asks the consent server whether this user must be asked, and updates
  // the status. Exactly one of the two completions runs. A failed update
  // leaves the status as it was.
  virtual void Update(const ConsentRequestParameters& parameters, UpdateSucceeded onSuccess,
                      UpdateFailed onFailure) = 0;
  // While the status is kRequired, shows the consent form over the app
  // and completes when the user has answered it; otherwise completes at
  // once without a form.
  virtual void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
};

}  // namespace wardlux::platform
