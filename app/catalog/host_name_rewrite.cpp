/*
 * Copies a text in one left-to-right pass, putting the fallback name in place of each exact
 * occurrence of the primary one.
 */
#include "app/catalog/host_name_rewrite.h"

namespace wardlux::app {

std::string ReplaceHostName(std::string_view text, std::string_view primaryHostName,
                            std::string_view fallbackHostName) {
  // An empty name would match without moving `from` on, and the loop would never end.
  if (primaryHostName.empty())
    return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t found = text.find(primaryHostName); found != std::string_view::npos;
       found = text.find(primaryHostName, from)) {
    result.append(text, from, found - from);
    result.append(fallbackHostName);
    from = found + primaryHostName.size();
  }
  result.append(text, from);
  return result;
}

}  // namespace wardlux::app
