#pragma once
// The requests a running server has seen, in arrival order. Request
// threads append and amend entries while tests read snapshots, so all
// access goes through one lock.

#include <cstdint>
#include <mutex>
#include <vector>

#include "tools/content_server/logged_request.h"

namespace wardlux::tools {

class RequestLog {
 public:
  // Stores the entry under the next sequence number and returns it.
  // Requests are logged on arrival, so a test can see one that a delay rule
  // is still holding.
  std::uint64_t Append(LoggedRequest entry);
  // Records how the request was answered. Entries cleared meanwhile are
  // left alone.
  void Settle(std::uint64_t sequence, int status, RequestOutcome outcome);
  // Amends only the outcome, once the end of a streamed body is known.
  void SetOutcome(std::uint64_t sequence, RequestOutcome outcome);
  std::vector<LoggedRequest> Entries() const;
  void Clear();

 private:
  // The entry with `sequence`, or null; the lock must be held.
  LoggedRequest* Find(std::uint64_t sequence);

  mutable std::mutex mutex_;
  std::uint64_t nextSequence_ = 1;
  std::vector<LoggedRequest> entries_;
};

}  // namespace wardlux::tools
