#pragma once
// Makes text served by the fallback content host point at that host: every
// primary-host URL prefix becomes "https://" and the fallback host name.
// The four prefixes are replaced one after the other, in this order:
//
//   https://www.<primary>   http://www.<primary>
//   https://<primary>       http://<primary>
//
// so "www." goes and plain http becomes https. Nothing else changes:
// another sub-domain of the primary host, a host name without a scheme,
// and the path and query behind a prefix stay as they are. Unlike the
// category feeds' rewrite (host_name_rewrite.h), which swaps the bare name
// wherever it occurs, this one touches URL prefixes only.

#include <string>
#include <string_view>

namespace wardlux::app {

// Empty text, and a primary host name that is empty, leave `input` as it
// is.
std::string RewriteToFallbackHost(std::string_view input, std::string_view primaryHostName,
                                  std::string_view fallbackHostName);

}  // namespace wardlux::app
