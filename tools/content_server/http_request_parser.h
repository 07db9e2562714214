#pragma once
// A strict, incremental HTTP/1.1 request parser for the server's
// connections: bytes go in as they arrive, whole requests come out in
// order, so several requests sent back to back on one connection
// (pipelined) are answered one after another.
//
// Strict where leniency would let two readers disagree about where a
// request ends: lines end in CRLF only, header names are tokens directly
// followed by ':', folded header lines are refused, a body is delimited by
// one Content-Length and nothing else (Transfer-Encoding is not accepted,
// and never together with Content-Length), and an HTTP/1.1 request names
// exactly one Host. After a failure the connection must answer the error
// status and close, since the rest of its bytes cannot be trusted.

#include <string>
#include <string_view>

#include "tools/content_server/http_parse_limits.h"
#include "tools/content_server/http_server_request.h"

namespace wardlux::tools {

class HttpRequestParser {
 public:
  enum class State { kNeedMore, kComplete, kFailed };

  explicit HttpRequestParser(HttpParseLimits limits = {});

  void Feed(std::string_view bytes);
  // Parses what has been fed so far. kComplete: TakeRequest() has a request
  // (and the bytes after it stay for the next one); kFailed: ErrorStatus()
  // says how to answer, and the parser stays failed.
  State Parse();
  HttpServerRequest TakeRequest();

  // 400, 413, 414, 417, 431, 501 or 505.
  int ErrorStatus() const { return errorStatus_; }
  const std::string& ErrorReason() const { return errorReason_; }

  // True when some bytes of a request that is not complete yet have come.
  bool InRequest() const { return phase_ != Phase::kHead || !buffer_.empty(); }
  // True once for a request that asked for "Expect: 100-continue" and
  // whose body is still to come: the client waits for an interim answer.
  bool TakeContinueRequest();

 private:
  enum class Phase { kHead, kBody, kComplete, kFailed };

  State Fail(int status, std::string reason);
  State ParseHead(std::string_view head);
  State ParseRequestLine(std::string_view line);
  State ParseHeaderLine(std::string_view line);
  State CheckHeaders();
  void ResetForNextRequest();

  HttpParseLimits limits_;
  std::string buffer_;
  Phase phase_ = Phase::kHead;
  // How far the head has been searched for its end; searching resumes
  // there after more bytes come.
  size_t scanned_ = 0;
  int emptyLines_ = 0;
  HttpServerRequest request_;
  size_t bodyLength_ = 0;
  bool expectsContinue_ = false;
  bool continueTaken_ = false;
  int errorStatus_ = 0;
  std::string errorReason_;
};

}  // namespace wardlux::tools
