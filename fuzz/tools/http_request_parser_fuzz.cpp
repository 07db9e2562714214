// Feeds arbitrary bytes to the content server's request parser, whole and
// split in two at a point the input chooses: both must yield the same
// requests and end in the same state, as a connection's reads may split a
// request anywhere. Every request read must keep to the limits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_server/http_request_parser.h"

namespace {

using wardlux::tools::HttpRequestParser;

struct Run {
  std::vector<std::string> requests;
  wardlux::tools::HttpRequestParser::State last =
      wardlux::tools::HttpRequestParser::State::kNeedMore;
  int errorStatus = 0;
};

wardlux::tools::HttpParseLimits Limits() {
  wardlux::tools::HttpParseLimits limits;
  limits.maxRequestLineBytes = 256;
  limits.maxHeadBytes = 1024;
  limits.maxHeaderCount = 16;
  limits.maxBodyBytes = 512;
  return limits;
}

// Parses every piece in turn, taking each request as it completes.
Run Parse(const std::vector<std::string_view>& pieces) {
  wardlux::tools::HttpRequestParser parser(Limits());
  Run run;
  for (std::string_view piece : pieces) {
    parser.Feed(piece);
    while ((run.last = parser.Parse()) == wardlux::tools::HttpRequestParser::State::kComplete) {
      wardlux::tools::HttpServerRequest request = parser.TakeRequest();
      if (request.path.empty() || request.path.front() != '/' ||
          request.body.size() > Limits().maxBodyBytes ||
          request.headers.size() > Limits().maxHeaderCount) {
        __builtin_trap();
      }
      run.requests.push_back(request.method + ' ' + request.target + ' ' + request.body);
    }
  }
  run.errorStatus = parser.ErrorStatus();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t split = input.empty() ? 0 : data[0] % (input.size() + 1);
  const Run whole = Parse({input});
  const Run pieces = Parse({input.substr(0, split), input.substr(split)});
  if (whole.requests != pieces.requests || whole.last != pieces.last ||
      whole.errorStatus != pieces.errorStatus) {
    __builtin_trap();
  }
  return 0;
}
