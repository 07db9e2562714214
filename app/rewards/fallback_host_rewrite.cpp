#include "app/rewards/fallback_host_rewrite.h"

#include <array>

#include "app/catalog/host_name_rewrite.h"

namespace wardlux::app {

std::string RewriteToFallbackHost(std::string_view input, std::string_view primaryHostName,
                                  std::string_view fallbackHostName) {
  if (input.empty() || primaryHostName.empty())
    return std::string(input);
  const std::string primary(primaryHostName);
  const std::string target = "https://" + std::string(fallbackHostName);
  const std::array<std::string, 4> prefixes = {"https://www." + primary, "http://www." + primary,
                                               "https://" + primary, "http://" + primary};
  // The same exact, all-occurrences replacement the feeds use, with a
  // whole prefix in place of the bare name.
  std::string text(input);
  for (const std::string& prefix : prefixes)
    text = ReplaceHostName(text, prefix, target);
  return text;
}

}  // namespace wardlux::app
