// Range checks of fault rules, made when rules are set rather than when a
// request hits them, so a bad rules file fails loudly at load.

#include "tools/content_server/fault_rule.h"

namespace wardlux::tools {

engine::Status ValidateFaultRule(const FaultRule& rule) {
  if (rule.path.empty()) {
    return engine::Error{"the path pattern is empty"};
  }
  if (rule.times < 0) {
    return engine::Error{"times must not be negative"};
  }
  if (rule.delayMs < 0) {
    return engine::Error{"delayMs must not be negative"};
  }
  if (rule.action == FaultAction::kStatus && (rule.status < 200 || rule.status > 599)) {
    return engine::Error{"status must lie between 200 and 599"};
  }
  if (rule.action == FaultAction::kChunked && rule.chunkBytes <= 0) {
    return engine::Error{"chunkBytes must be positive"};
  }
  if (rule.action == FaultAction::kSlow && rule.bytesPerSecond <= 0) {
    return engine::Error{"bytesPerSecond must be positive"};
  }
  return engine::Status::Success();
}

}  // namespace wardlux::tools
