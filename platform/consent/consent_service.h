#pragma once
// The primary ad network's consent SDK, as a stand-in of our own that
// behaves like the phone's: a runtime service that offers itself as the
// ConsentInformation app code calls.
//
// The status is the consent file's (consent_file.h), read when the
// service is made, so an answer given in an earlier run counts before any
// update. An update GETs the settings' server URL through the engine's
// HTTP client and reads the answer (consent_answer.h); consent is then
// required when the settings and the answer both require it
// (consent_settings.h):
//
//   not required              -> kNotRequired
//   required, not answered    -> kRequired
//   required, answered before -> kObtained, and the form is not shown again
//
// An HTTP error, a connection error or an answer that is not understood
// fails the update with a message and leaves the status as it was. While
// the status is kRequired, LoadAndShowConsentFormIfRequired shows the
// consent form (consent_form.h); an answer makes the status kObtained and
// keeps the choice in the file, and the form's completion then carries an
// error only when the file could not be written. Any change of status is
// written to the file at once.
//
// Completions run in the poll phase of a later frame, on the main thread,
// after the HTTP client's poll when the client was installed first. The
// form must be shown after the UI is installed (it takes the back key
// after the input's latch), and the service must go before the runtime.

#include <optional>
#include <vector>

#include "engine/net/http_request.h"
#include "platform/consent/consent_file.h"
#include "platform/consent/consent_form.h"
#include "platform/consent/consent_information.h"
#include "platform/consent/consent_settings.h"
#include "platform/consent/posted_completions.h"

namespace wardlux::engine {
class HttpClient;
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::platform {

class ConsentService final : public ConsentInformation {
 public:
  // The server has this long, from connecting to the last byte, before the
  // update fails.
  static constexpr double kUpdateTimeoutSeconds = 10;

  // Both must outlive the service.
  ConsentService(engine::Runtime& runtime, engine::HttpClient& client, ConsentSettings settings);
  ~ConsentService() override;
  ConsentService(const ConsentService&) = delete;
  ConsentService& operator=(const ConsentService&) = delete;

  void Update(const ConsentRequestParameters& parameters, UpdateSucceeded onSuccess,
              UpdateFailed onFailure) override;
  void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) override;
  ConsentStatus GetConsentStatus() const override { return record_.status; }

  // For the platform's ads SDK, which serves a user who did not consent
  // only non-personalised ads: the answer on the form, none before one.
  std::optional<ConsentChoice> Choice() const { return record_.choice; }
  bool IsFormShown() const { return form_.IsShown(); }
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 private:
  struct Waiter {
    UpdateSucceeded onSuccess;
    UpdateFailed onFailure;
  };

  void Poll();
  void FinishUpdate();
  void Answered(ConsentChoice choice, FormDismissed onDismissed);
  // Keeps `record` as the status and writes it when it changed.
  engine::Status Keep(const ConsentRecord& record);
  void Post(std::function<void()> completion);

  engine::Runtime& runtime_;
  engine::HttpClient& client_;
  ConsentSettings settings_;
  ConsentFile file_;
  ConsentRecord record_;
  ConsentForm form_;
  int hook_ = 0;
  // The update in flight, its parameters, and everyone waiting for it.
  engine::HttpRequestPtr request_;
  ConsentRequestParameters requested_;
  std::vector<Waiter> waiters_;
  // The parameters of the last update that succeeded.
  ConsentRequestParameters parameters_;
  PostedCompletions completions_;
};

}  // namespace wardlux::platform
