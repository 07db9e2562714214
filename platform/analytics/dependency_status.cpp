/*
 * Translates between statuses and their names by searching one table, from which the list of all
 * statuses is also built at compile time.
 */
#include "platform/analytics/dependency_status.h"

#include <array>
#include <utility>

namespace wardlux::platform {

namespace {

// Row order is the order AllDependencyStatuses gives, so kAvailable stays first. A new status
// needs a row and a larger count; a count above the number of rows would leave entries reading as
// kAvailable with an empty name.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames = {{
    {DependencyStatus::kAvailable, "Available"},
    {DependencyStatus::kMissingPlayServices, "MissingPlayServices"},
    {DependencyStatus::kPlayServicesDisabled, "PlayServicesDisabled"},
    {DependencyStatus::kPlayServicesUpdateRequired, "PlayServicesUpdateRequired"},
    {DependencyStatus::kPlayServicesUpdating, "PlayServicesUpdating"},
    {DependencyStatus::kPlayServicesInvalid, "PlayServicesInvalid"},
    {DependencyStatus::kPermissionDenied, "PermissionDenied"},
    {DependencyStatus::kUnavailableOther, "UnavailableOther"},
}};

constexpr std::array<DependencyStatus, kNames.size()> kStatuses = [] {
  std::array<DependencyStatus, kNames.size()> statuses{};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    statuses[i] = kNames[i].first;
  return statuses;
}();

}  // namespace

std::span<const DependencyStatus> AllDependencyStatuses() {
  // The array is static, so the span never dangles.
  return kStatuses;
}

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kNames) {
    if (value == status)
      return name;
  }
  // Reached only by a value without a row.
  return "UnavailableOther";
}

std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name)
      return value;
  }
  return std::nullopt;
}

}  // namespace wardlux::platform
