// Feeds arbitrary text to the reader of the consent server's answer: it
// must refuse what is not an answer with a message, and never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/consent/consent_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto answer = wardlux::platform::ParseConsentAnswer(text);
  if (!answer.Ok() && answer.ErrorMessage().empty())
    __builtin_trap();
  return 0;
}
