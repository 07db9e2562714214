#pragma once
// What SDK start-up reports: each mediation adapter's name with its state,
// in the order the SDK keeps them.

#include <string>
#include <utility>
#include <vector>

namespace wardlux::platform::primary {

enum class AdapterState { kNotReady, kReady };

struct AdapterStatus {
  AdapterState initializationState = AdapterState::kNotReady;
  std::string description;
};

class InitializationStatus {
 public:
  using AdapterMap = std::vector<std::pair<std::string, AdapterStatus>>;

  explicit InitializationStatus(AdapterMap adapters) : adapters_(std::move(adapters)) {}
  const AdapterMap& GetAdapterStatusMap() const { return adapters_; }

 private:
  AdapterMap adapters_;
};

}  // namespace wardlux::platform::primary
