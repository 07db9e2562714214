// Rule matching under one lock; rules are few, so a linear scan is fine.

#include "tools/content_server/fault_rule_set.h"

#include <string>

#include "tools/content_server/glob_match.h"

namespace wardlux::tools {

engine::Status FaultRuleSet::Replace(std::vector<FaultRule> rules) {
  std::vector<Entry> entries;
  entries.reserve(rules.size());
  for (size_t i = 0; i < rules.size(); ++i) {
    if (engine::Status status = ValidateFaultRule(rules[i]); !status) {
      return engine::Error{"rule " + std::to_string(i) + ": " + status.ErrorMessage()};
    }
    entries.push_back(Entry{std::move(rules[i]), 0});
  }
  std::lock_guard lock(mutex_);
  entries_ = std::move(entries);
  return engine::Status::Success();
}

void FaultRuleSet::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::optional<FaultRuleSet::Match> FaultRuleSet::Take(ServedHost host, std::string_view path) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    bool usesLeft = entry.rule.times == 0 || entry.uses < entry.rule.times;
    if (usesLeft && HostMatches(entry.rule.host, host) && GlobMatch(entry.rule.path, path)) {
      ++entry.uses;
      return Match{static_cast<int>(i), entry.rule};
    }
  }
  return std::nullopt;
}

std::vector<FaultRuleSet::Entry> FaultRuleSet::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

}  // namespace wardlux::tools
