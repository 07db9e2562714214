#pragma once
// What the app says about its user when it asks for consent information.
// A user tagged as under the age of consent is never shown the form (a
// child cannot give consent): the status stays as the server makes it, so
// a required status keeps every ad request non-personalised.

namespace wardlux::platform {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace wardlux::platform
