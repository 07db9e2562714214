// The log keeps sequence numbers ascending, so amending the latest entries
// (the common case) finds them from the back at once.

#include "tools/content_server/request_log.h"

namespace wardlux::tools {

// Numbers and stores entries under one lock, so vector order matches sequence order. Callers keep
// the returned number and amend through it, because a later append may move the entries.
std::uint64_t RequestLog::Append(LoggedRequest entry) {
  std::lock_guard lock(mutex_);
  entry.sequence = nextSequence_++;
  entries_.push_back(std::move(entry));
  return entries_.back().sequence;
}

// Does not lock, since its callers already hold the non-recursive mutex; the pointer is valid only
// until they release it.
LoggedRequest* RequestLog::Find(std::uint64_t sequence) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->sequence == sequence) {
      return &*it;
    }
    // Everything further forward is smaller still, so a cleared entry is given up on early.
    if (it->sequence < sequence) {
      break;
    }
  }
  return nullptr;
}

void RequestLog::Settle(std::uint64_t sequence, int status, RequestOutcome outcome) {
  std::lock_guard lock(mutex_);
  if (LoggedRequest* entry = Find(sequence)) {
    entry->status = status;
    entry->outcome = outcome;
  }
}

void RequestLog::SetOutcome(std::uint64_t sequence, RequestOutcome outcome) {
  std::lock_guard lock(mutex_);
  if (LoggedRequest* entry = Find(sequence)) {
    entry->outcome = outcome;
  }
}

std::vector<LoggedRequest> RequestLog::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace wardlux::tools
