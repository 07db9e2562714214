// Names of request outcomes in the log.

#include "tools/content_server/request_outcome.h"

namespace wardlux::tools {

// Returns views of string literals, which stay valid for the whole program; the log's JSON parser
// matches against these same names.
std::string_view RequestOutcomeName(RequestOutcome outcome) {
  switch (outcome) {
    case RequestOutcome::kPending:
      return "pending";
    case RequestOutcome::kServed:
      return "served";
    case RequestOutcome::kClosed:
      return "closed";
    case RequestOutcome::kTruncated:
      return "truncated";
    case RequestOutcome::kAborted:
      return "aborted";
  }
  // Reached only by a value outside the enumerators.
  return "served";
}

}  // namespace wardlux::tools
