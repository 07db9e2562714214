// Feeds arbitrary text to the preference file reader: it must refuse what
// it cannot read, and what it reads must write out and read back the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/core/preference_store.h"

namespace {

// Equal values, where two NaNs count as equal: a stored NaN reads back as
// a NaN, which compares unequal to itself.
bool Same(const wardlux::engine::PreferenceStore::Value& a,
          const wardlux::engine::PreferenceStore::Value& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb && std::isnan(*fa) && std::isnan(*fb))
    return true;
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto values = wardlux::engine::PreferenceStore::Parse(text);
  if (!values.Ok())
    return 0;
  auto again =
      wardlux::engine::PreferenceStore::Parse(wardlux::engine::PreferenceStore::Serialize(*values));
  if (!again.Ok() || again->size() != values->size())
    __builtin_trap();
  for (auto a = again->begin(), b = values->begin(); a != again->end(); ++a, ++b) {
    if (a->first != b->first || !Same(a->second, b->second))
      __builtin_trap();
  }
  return 0;
}
