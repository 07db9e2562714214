/*
 * Carries a consent request from the app's call to its completion by way of a per-frame poll. An
 * update queues its caller and starts a GET; the poll notices the end of the request, settles the
 * new status and posts one completion per waiting caller. A form's answer takes the same last
 * steps: the record is kept, then the completion is posted. Both paths share the record, which is
 * what callers read as the status, and the queue that the poll empties.
 */
#include "platform/consent/consent_service.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "platform/consent/consent_answer.h"

namespace wardlux::platform {

// The file's path is built from the member `settings_`, since the parameter has been moved from by
// then; `settings_` must therefore stay declared before `file_`.
ConsentService::ConsentService(engine::Runtime& runtime, engine::HttpClient& client,
                               ConsentSettings settings)
    : runtime_(runtime),
      client_(client),
      settings_(std::move(settings)),
      file_(settings_.dataDirectory / ConsentFile::kFileName, runtime.GetLog()),
      form_(runtime) {
  ConsentFile::Contents contents = file_.Load();
  record_ = contents.record;
  if (contents.state == ConsentFile::State::kCannotRead) {
    // Not damaged, only out of reach for now: a later run may read it.
    runtime_.GetLog().Error("The consent file " + file_.Path().string() + " could not be read (" +
                            contents.reason +
                            "); it is left as it is, and the consent status is not saved in "
                            "this run");
  }
  runtime_.Services().Provide<ConsentInformation>(*this);
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { Poll(); });
}

ConsentService::~ConsentService() {
  runtime_.RemoveFrameHook(hook_);
  // Withdraws the service only while the runtime still offers this very object, so another one
  // provided since then stays in place.
  if (runtime_.Services().Find<ConsentInformation>() == this)
    runtime_.Services().Withdraw<ConsentInformation>();
}

void ConsentService::Update(const ConsentRequestParameters& parameters, UpdateSucceeded onSuccess,
                            UpdateFailed onFailure) {
  // Queued before the check below, so a call that joins a running request is answered as well.
  waiters_.push_back({std::move(onSuccess), std::move(onFailure)});
  // A second update while one is in flight waits for the same answer.
  if (request_)
    return;
  // Held apart from `parameters_` until the answer is understood: a failed update leaves the
  // earlier under-age tag in force.
  requested_ = parameters;
  request_ = client_.GetText(settings_.serverUrl, kUpdateTimeoutSeconds);
}

void ConsentService::Poll() {
  // Finishing comes before running the queue, so the waiters' completions run in this same poll
  // rather than a frame later.
  if (request_ && request_->IsDone())
    FinishUpdate();
  completions_.RunPosted();
  // Only this poll notices that a request has ended, so frames must keep coming while one is in
  // flight. Completions posted by those just run also need another frame.
  if (request_ || !completions_.Empty())
    runtime_.RequestNextFrame();
}

void ConsentService::FinishUpdate() {
  // Emptying the member lets the next Update start a request of its own instead of joining a
  // finished one.
  engine::HttpRequestPtr request = std::move(request_);
  std::vector<Waiter> waiters = std::move(waiters_);
  waiters_.clear();

  std::optional<ConsentError> error;
  if (!request->Succeeded()) {
    error = ConsentError{"The consent information could not be updated from " + request->Url() +
                         ": " + request->ErrorText()};
  } else if (engine::Result<ConsentAnswer> answer = ParseConsentAnswer(request->BodyText());
             !answer.Ok()) {
    error = ConsentError{"The consent information from " + request->Url() +
                         " is not understood: " + answer.ErrorMessage()};
  } else {
    parameters_ = requested_;
    // Starts as a copy, so only the status moves and the choice is carried along. With setting and
    // server both requiring consent, kUnknown becomes kRequired, while kObtained matches neither
    // branch and the unchanged record is not written.
    ConsentRecord next = record_;
    if (!(settings_.consentRequired && answer->consentRequired))
      next.status = ConsentStatus::kNotRequired;
    else if (record_.status != ConsentStatus::kObtained)
      next.status = ConsentStatus::kRequired;
    engine::Status kept = Keep(next);
    // The update itself succeeded; the status holds for this run.
    if (!kept.Ok() && file_.MaySave())
      runtime_.GetLog().Error("The consent status could not be saved: " + kept.ErrorMessage());
  }

  for (Waiter& waiter : waiters) {
    if (error) {
      Post([onFailure = std::move(waiter.onFailure), error = *error] {
        if (onFailure)
          onFailure(error);
      });
    } else {
      Post([onSuccess = std::move(waiter.onSuccess)] {
        if (onSuccess)
          onSuccess();
      });
    }
  }
}

void ConsentService::LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) {
  // Showing again would close the first form and drop its completion unrun, so the second caller
  // gets an error instead.
  if (form_.IsShown()) {
    Post([onDismissed = std::move(onDismissed)] {
      if (onDismissed)
        onDismissed(ConsentError{"The consent form is already shown"});
    });
    return;
  }
  const bool required = record_.status == ConsentStatus::kRequired;
  // An under-age user's call completes without an error, yet the status stays kRequired.
  if (!required || parameters_.tagForUnderAgeOfConsent) {
    Post([onDismissed = std::move(onDismissed)] {
      if (onDismissed)
        onDismissed(std::nullopt);
    });
    return;
  }
  // Mutable so that the completion can be moved out; the form gives up its callback before calling
  // it, so this runs once.
  form_.Show([this, onDismissed = std::move(onDismissed)](ConsentChoice choice) mutable {
    Answered(choice, std::move(onDismissed));
  });
}

void ConsentService::Answered(ConsentChoice choice, FormDismissed onDismissed) {
  engine::Status kept = Keep({ConsentStatus::kObtained, choice});
  std::optional<ConsentError> error;
  if (!kept.Ok())
    error = ConsentError{"The consent answer could not be saved: " + kept.ErrorMessage()};
  Post([onDismissed = std::move(onDismissed), error = std::move(error)] {
    if (onDismissed)
      onDismissed(error);
  });
}

engine::Status ConsentService::Keep(const ConsentRecord& record) {
  if (record == record_)
    return engine::Status::Success();
  // Set before the write, so the new status holds for this run even when saving fails.
  record_ = record;
  return file_.Save(record_);
}

void ConsentService::Post(std::function<void()> completion) {
  completions_.Post(std::move(completion));
  // A front end at rest would otherwise wait for input to run the frame.
  runtime_.RequestNextFrame();
}

}  // namespace wardlux::platform
