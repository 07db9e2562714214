#pragma once
// The rules in force on a running server. Request threads take matches
// while tests and the admin endpoint replace or clear the rules, so every
// operation is atomic with respect to the others: a request sees either the
// old rules or the new ones, and a rule limited to N uses is taken at most N
// times however many connections race for it.

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/fault_rule.h"
#include "tools/content_server/served_host.h"

namespace wardlux::tools {

class FaultRuleSet {
 public:
  struct Match {
    int index = 0;
    FaultRule rule;
  };
  struct Entry {
    FaultRule rule;
    // Requests this rule has decided so far.
    int uses = 0;
  };

  // All rules are checked first; on an error the rules in force stay.
  engine::Status Replace(std::vector<FaultRule> rules);
  void Clear();

  // The first rule that matches and has uses left, counted as used.
  std::optional<Match> Take(ServedHost host, std::string_view path);

  std::vector<Entry> Entries() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace wardlux::tools
