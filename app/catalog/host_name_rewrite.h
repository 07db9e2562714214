#pragma once
// The host fallback's one text operation: every occurrence of the primary
// content host name replaced by the fallback host name, exactly and case
// for case. It makes a fallback URL from a primary one, and makes text
// served by the fallback host point at that host too. Scheme, "www." labels,
// paths and queries are left as they are, because only the name is touched.

#include <string>
#include <string_view>

namespace wardlux::app {

// An empty `primaryHostName` matches nowhere, so the text comes back
// unchanged rather than with the fallback name between every character.
std::string ReplaceHostName(std::string_view text, std::string_view primaryHostName,
                            std::string_view fallbackHostName);

}  // namespace wardlux::app
