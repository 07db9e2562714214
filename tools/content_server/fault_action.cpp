// Names of the fault actions as rules files spell them.

#include "tools/content_server/fault_action.h"

#include <array>
#include <utility>

namespace wardlux::tools {
namespace {

constexpr std::array<std::pair<FaultAction, std::string_view>, 7> kNames = {{
    {FaultAction::kServe, "serve"},
    {FaultAction::kStatus, "status"},
    {FaultAction::kClose, "close"},
    {FaultAction::kTruncate, "truncate"},
    {FaultAction::kChunked, "chunked"},
    {FaultAction::kSlow, "slow"},
    {FaultAction::kStall, "stall"},
}};

}  // namespace

std::string_view FaultActionName(FaultAction action) {
  for (const auto& [value, name] : kNames) {
    if (value == action) {
      return name;
    }
  }
  return "serve";
}

std::optional<FaultAction> ParseFaultAction(std::string_view name) {
  if (name.empty()) {
    return FaultAction::kServe;
  }
  for (const auto& [value, text] : kNames) {
    if (text == name) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace wardlux::tools
