#pragma once
// How the consent SDK stand-in is set up by the program.
//
// Consent is asked for only when both the setting and the consent
// server's answer require it: the setting says whether the user is in a
// consent region at all (true by default, as for a user in the EEA), and
// within one the server decides per user. So the setting can waive the
// form (a build for a region without consent law, a test run), never force
// it on a user the server lets go.

#include <filesystem>
#include <string>

namespace wardlux::platform {

struct ConsentSettings {
  // Where the consent information comes from, e.g.
  // "https://content.wardlux.com/ads/consent.json".
  std::string serverUrl;
  bool consentRequired = true;
  // Holds the consent file.
  std::filesystem::path dataDirectory;
};

}  // namespace wardlux::platform
