#pragma once
// Decides whether a URL may be fetched at all before a transfer is made for
// it: it must parse, name a host and use http or https. The message quotes
// the URL (shortened when long) so that the log shows which one was bad.

#include <string_view>

#include "engine/core/result.h"

namespace wardlux::engine {

Status CheckRequestUrl(std::string_view url);

}  // namespace wardlux::engine
