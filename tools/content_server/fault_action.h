#pragma once
// What a matching fault rule does to the response, after its delay.
//
// On the wire:
//   kServe     the file as usual (a rule with only a delay).
//   kStatus    the rule's status line and body instead of the file.
//   kClose     no response at all: the connection is shut down.
//   kTruncate  the file's full Content-Length, then fewer bytes, then the
//              connection closes.
//   kChunked   the file with Transfer-Encoding: chunked and no Content-Length.
//   kSlow      the file with its Content-Length, paced at bytesPerSecond.
//   kStall     the file's full Content-Length and part of the body, then
//              silence until the client gives up or the server stops.

#include <optional>
#include <string_view>

namespace wardlux::tools {

enum class FaultAction { kServe, kStatus, kClose, kTruncate, kChunked, kSlow, kStall };

// "serve", "status", "close", "truncate", "chunked", "slow", "stall".
std::string_view FaultActionName(FaultAction action);
std::optional<FaultAction> ParseFaultAction(std::string_view name);

}  // namespace wardlux::tools
