// Feeds arbitrary text to the consent file's reader: it must refuse what
// it cannot read, and what it reads must write out and read back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/consent/consent_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using wardlux::platform::ConsentFile;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto record = ConsentFile::Parse(text);
  if (!record.Ok())
    return 0;
  auto again = ConsentFile::Parse(ConsentFile::Format(*record));
  if (!again.Ok() || !(*again == *record))
    __builtin_trap();
  return 0;
}
