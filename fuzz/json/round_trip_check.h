#pragma once
// What each JSON fuzz target checks of the mapper, on arbitrary bytes
// wrapped as {"<field>":...} the way the app wraps what it reads: the text
// either fails with a message or maps; whatever maps writes out as JSON
// that reads back to the same `compared` part and writes out the same.
// A broken rule aborts, which is how the fuzzer learns of it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace wardlux::fuzz {

template <typename Record, typename Part>
void CheckRoundTrip(std::string_view field, const std::uint8_t* bytes, std::size_t size,
                    Part Record::*compared) {
  std::string text = "{\"";
  text += field;
  text += "\":";
  text.append(reinterpret_cast<const char*>(bytes), size);
  text.push_back('}');

  engine::Result<Record> record = engine::FromJson<Record>(text);
  if (!record.Ok()) {
    if (record.ErrorMessage().empty()) {
      std::abort();
    }
    return;
  }
  const std::string json = engine::ToJson(*record);
  engine::Result<Record> again = engine::FromJson<Record>(json);
  if (!again.Ok() || (*again).*compared != (*record).*compared || engine::ToJson(*again) != json) {
    std::abort();
  }
}

}  // namespace wardlux::fuzz
