/*
 * Plays back scripted outcomes through a single queue of completions. Each request posts its
 * outcome and asks for a frame, and the poll-phase hook runs what was posted. Neither request
 * changes the status itself, so a caller that reads it right after asking still sees the old one.
 */
#include "platform/consent/scripted_consent_information.h"

#include <utility>

#include "engine/core/runtime.h"

namespace wardlux::platform {

ScriptedConsentInformation::ScriptedConsentInformation(engine::Runtime& runtime)
    : runtime_(runtime) {
  runtime_.Services().Provide<ConsentInformation>(*this);
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { completions_.RunPosted(); });
}

ScriptedConsentInformation::~ScriptedConsentInformation() {
  runtime_.RemoveFrameHook(hook_);
  if (runtime_.Services().Find<ConsentInformation>() == this)
    runtime_.Services().Withdraw<ConsentInformation>();
}

void ScriptedConsentInformation::Update(const ConsentRequestParameters& parameters,
                                        UpdateSucceeded onSuccess, UpdateFailed onFailure) {
  updates_.push_back(parameters);
  // Success or failure is settled at the call, but the scripted status is read only when the
  // completion runs.
  if (updateError_) {
    completions_.Post([onFailure = std::move(onFailure), error = *updateError_] {
      if (onFailure)
        onFailure(error);
    });
  } else {
    // The status changes when the completion runs, as it does when a real
    // answer arrives.
    completions_.Post([this, onSuccess = std::move(onSuccess)] {
      status_ = updateStatus_;
      if (onSuccess)
        onSuccess();
    });
  }
  runtime_.RequestNextFrame();
}

void ScriptedConsentInformation::LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) {
  // Decided and counted at the call, so a status changed before the completion runs does not alter
  // whether a form was shown.
  const bool shown = status_ == ConsentStatus::kRequired;
  if (shown)
    ++formsShown_;
  completions_.Post([this, shown, onDismissed = std::move(onDismissed)] {
    std::optional<ConsentError> error;
    if (shown) {
      // Read when the completion runs, so an error scripted after the call still applies.
      error = formError_;
      if (!error)
        status_ = ConsentStatus::kObtained;
    }
    if (onDismissed)
      onDismissed(error);
  });
  runtime_.RequestNextFrame();
}

}  // namespace wardlux::platform
