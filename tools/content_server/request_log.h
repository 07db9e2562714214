#pragma once
// The requests a running server has seen, in arrival order. Request
// threads append and amend entries while tests read snapshots, so all
// access goes through one lock.

#include <cstdint>
#include <mutex>
#include <vector>

#include "tools/content_server/logged_request.h"

namespace wardlux {

class RequestLog {
 public:
  // Stores the entry under the next sequence number and returns it.
  std::uint64_t Append(LoggedRequest entry);
  // Amends an entry once the end of its response is known. An entry that
  // was cleared meanwhile is left alone.
  void SetOutcome(std::uint64_t sequence, RequestOutcome outcome);
  std::vector<LoggedRequest> Entries() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::uint64_t nextSequence_ = 1;
  std::vector<LoggedRequest> entries_;
};

}  // namespace wardlux
