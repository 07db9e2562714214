#pragma once
// What the analytics SDK's dependency check finds: everything it needs is
// there (kAvailable), or the one reason it cannot start. The names are the
// SDK's own spelling of each status, which start-up failures are logged by
// and a setting may force a status with.

#include <optional>
#include <span>
#include <string_view>

namespace wardlux::platform {

enum class DependencyStatus {
  kAvailable,
  // The phone's services package the SDK runs on is not installed.
  kMissingPlayServices,
  // It is installed but switched off by the user.
  kPlayServicesDisabled,
  // It is too old for the SDK and must be updated first.
  kPlayServicesUpdateRequired,
  // It is being updated right now.
  kPlayServicesUpdating,
  // It is installed but not in a usable state.
  kPlayServicesInvalid,
  // The app may not use it.
  kPermissionDenied,
  // Any other reason, such as the SDK's own storage not being writable.
  kUnavailableOther,
};

// Every status, kAvailable first.
std::span<const DependencyStatus> AllDependencyStatuses();
std::string_view DependencyStatusName(DependencyStatus status);
// The status of that exact name, or none.
std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name);

}  // namespace wardlux::platform
