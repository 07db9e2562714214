// The head is searched byte by byte for its end, which also finds a bare
// CR or LF at once instead of after the size limit. Only then is it split
// into lines and read, so each line is looked at once.

#include "tools/content_server/http_request_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tools/content_server/request_target.h"

namespace wardlux::tools {
namespace {

// Empty lines a client may send before a request line (some send a CRLF
// after a body); more than this is not HTTP.
constexpr int kMaxEmptyLines = 4;

bool IsTokenChar(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) {
    return true;
  }
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
      return true;
    default:
      return false;
  }
}

bool IsToken(std::string_view text) {
  if (text.empty()) {
    return false;
  }
  for (char c : text) {
    if (!IsTokenChar(c)) {
      return false;
    }
  }
  return true;
}

// Visible characters, spaces, tabs and bytes above 0x7F; no controls.
bool IsFieldValue(std::string_view value) {
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte != '\t' && (byte < 0x20 || byte == 0x7F)) {
      return false;
    }
  }
  return true;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

int CountHeaders(const HttpServerRequest& request, std::string_view name) {
  int count = 0;
  for (const auto& header : request.headers) {
    count += header.first == name ? 1 : 0;
  }
  return count;
}

}  // namespace

HttpRequestParser::HttpRequestParser(HttpParseLimits limits) : limits_(limits) {}

void HttpRequestParser::Feed(std::string_view bytes) {
  if (phase_ != Phase::kFailed) {
    buffer_.append(bytes);
  }
}

HttpRequestParser::State HttpRequestParser::Fail(int status, std::string reason) {
  phase_ = Phase::kFailed;
  errorStatus_ = status;
  errorReason_ = std::move(reason);
  buffer_.clear();
  return State::kFailed;
}

HttpRequestParser::State HttpRequestParser::Parse() {
  if (phase_ == Phase::kFailed) {
    return State::kFailed;
  }
  if (phase_ == Phase::kHead) {
    // A request line never starts with CR, so a leading CRLF is always one
    // of these empty lines, however the bytes arrived.
    while (buffer_.size() >= 2 && buffer_[0] == '\r' && buffer_[1] == '\n') {
      buffer_.erase(0, 2);
      scanned_ = 0;
      if (++emptyLines_ > kMaxEmptyLines) {
        return Fail(400, "empty lines instead of a request line");
      }
    }
    // Nothing past the limits is looked at, so a flood without line ends
    // costs no more than a well-formed head.
    size_t headEnd = std::string::npos;
    const size_t scanEnd = std::min(buffer_.size(), limits_.maxHeadBytes + 1);
    for (; scanned_ < scanEnd; ++scanned_) {
      const char c = buffer_[scanned_];
      const bool afterCr = scanned_ > 0 && buffer_[scanned_ - 1] == '\r';
      if (c == '\n' && !afterCr) {
        return Fail(400, "a line ends in LF without CR");
      }
      if (c != '\n' && afterCr) {
        return Fail(400, "a CR stands outside a line end");
      }
      if (c == '\n' && scanned_ >= 3 && buffer_.compare(scanned_ - 3, 4, "\r\n\r\n") == 0) {
        headEnd = scanned_ + 1;
        break;
      }
    }
    const std::string_view lineWindow =
        std::string_view(buffer_).substr(0, limits_.maxRequestLineBytes + 2);
    if (lineWindow.find("\r\n") == std::string_view::npos &&
        lineWindow.size() == limits_.maxRequestLineBytes + 2) {
      return Fail(414, "the request line is too long");
    }
    const size_t headLength = headEnd != std::string::npos ? headEnd : buffer_.size();
    if (headLength > limits_.maxHeadBytes) {
      return Fail(431, "the request head is too large");
    }
    if (headEnd == std::string::npos) {
      return State::kNeedMore;
    }
    if (State state = ParseHead(std::string_view(buffer_).substr(0, headEnd - 4));
        state == State::kFailed) {
      return state;
    }
    buffer_.erase(0, headEnd);
    phase_ = bodyLength_ > 0 ? Phase::kBody : Phase::kComplete;
  }
  if (phase_ == Phase::kBody) {
    if (buffer_.size() < bodyLength_) {
      return State::kNeedMore;
    }
    request_.body = buffer_.substr(0, bodyLength_);
    buffer_.erase(0, bodyLength_);
    phase_ = Phase::kComplete;
  }
  return State::kComplete;
}

HttpRequestParser::State HttpRequestParser::ParseHead(std::string_view head) {
  size_t lineEnd = head.find("\r\n");
  if (State state = ParseRequestLine(head.substr(0, lineEnd)); state == State::kFailed) {
    return state;
  }
  while (lineEnd != std::string_view::npos) {
    head.remove_prefix(lineEnd + 2);
    lineEnd = head.find("\r\n");
    if (State state = ParseHeaderLine(head.substr(0, lineEnd)); state == State::kFailed) {
      return state;
    }
  }
  return CheckHeaders();
}

HttpRequestParser::State HttpRequestParser::ParseRequestLine(std::string_view line) {
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd =
      methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
  if (targetEnd == std::string_view::npos ||
      line.find(' ', targetEnd + 1) != std::string_view::npos) {
    return Fail(400, "the request line is not method, target and version");
  }
  const std::string_view method = line.substr(0, methodEnd);
  const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  const std::string_view version = line.substr(targetEnd + 1);
  if (!IsToken(method)) {
    return Fail(400, "the method is not a token");
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || !isDigit(version[5]) ||
      version[6] != '.' || !isDigit(version[7])) {
    return Fail(400, "the version is not HTTP/x.y");
  }
  if (version[5] != '1') {
    return Fail(505, "only HTTP/1.x is spoken here");
  }
  auto parsedTarget = ParseRequestTarget(target);
  if (!parsedTarget) {
    return Fail(400, parsedTarget.ErrorMessage());
  }
  request_.method = std::string(method);
  request_.target = std::string(target);
  request_.path = std::move(parsedTarget->path);
  request_.query = std::move(parsedTarget->query);
  // A later 1.x is answered as 1.1, its common subset.
  request_.minorVersion = version[7] == '0' ? 0 : 1;
  return State::kNeedMore;
}

HttpRequestParser::State HttpRequestParser::ParseHeaderLine(std::string_view line) {
  if (line.empty()) {
    return Fail(400, "an empty header line");
  }
  if (line.front() == ' ' || line.front() == '\t') {
    return Fail(400, "a folded header line");
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
    return Fail(400, "a header line is not a name, ':' and a value");
  }
  const std::string_view value = TrimSpaces(line.substr(colon + 1));
  if (!IsFieldValue(value)) {
    return Fail(400, "a header value holds a control character");
  }
  if (request_.headers.size() >= limits_.maxHeaderCount) {
    return Fail(431, "too many header lines");
  }
  request_.headers.emplace_back(LowerCase(line.substr(0, colon)), std::string(value));
  return State::kNeedMore;
}

HttpRequestParser::State HttpRequestParser::CheckHeaders() {
  const int hosts = CountHeaders(request_, "host");
  if (hosts > 1 || (hosts == 0 && request_.minorVersion == 1)) {
    return Fail(400, "an HTTP/1.1 request names exactly one Host");
  }
  const int lengths = CountHeaders(request_, "content-length");
  if (request_.Header("transfer-encoding") != nullptr) {
    if (lengths > 0) {
      return Fail(400, "Transfer-Encoding and Content-Length together");
    }
    return Fail(501, "request bodies need a Content-Length");
  }
  bodyLength_ = 0;
  if (lengths > 1) {
    return Fail(400, "more than one Content-Length");
  }
  if (const std::string* length = request_.Header("content-length")) {
    const char* end = length->data() + length->size();
    unsigned long long value = 0;
    auto [stop, error] = std::from_chars(length->data(), end, value);
    // from_chars takes no sign or spaces, so only digits get through.
    if (length->empty() || error == std::errc::invalid_argument || stop != end) {
      return Fail(400, "the Content-Length is not a number");
    }
    if (error == std::errc::result_out_of_range || value > limits_.maxBodyBytes) {
      return Fail(413, "the body is too large");
    }
    bodyLength_ = static_cast<size_t>(value);
  }
  bool close = false;
  bool keepAlive = false;
  for (const auto& [name, value] : request_.headers) {
    if (name != "connection") {
      continue;
    }
    std::string_view options = value;
    while (!options.empty()) {
      const size_t comma = options.find(',');
      const std::string option = LowerCase(TrimSpaces(options.substr(0, comma)));
      close = close || option == "close";
      keepAlive = keepAlive || option == "keep-alive";
      options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
    }
  }
  request_.keepAlive = !close && (request_.minorVersion == 1 || keepAlive);
  expectsContinue_ = false;
  if (const std::string* expect = request_.Header("expect")) {
    if (LowerCase(*expect) != "100-continue") {
      return Fail(417, "the only expectation met here is 100-continue");
    }
    expectsContinue_ = true;
  }
  return State::kNeedMore;
}

HttpServerRequest HttpRequestParser::TakeRequest() {
  HttpServerRequest request = std::move(request_);
  ResetForNextRequest();
  return request;
}

void HttpRequestParser::ResetForNextRequest() {
  request_ = HttpServerRequest();
  phase_ = Phase::kHead;
  scanned_ = 0;
  emptyLines_ = 0;
  bodyLength_ = 0;
  expectsContinue_ = false;
  continueTaken_ = false;
}

bool HttpRequestParser::TakeContinueRequest() {
  if (phase_ != Phase::kBody || !expectsContinue_ || continueTaken_) {
    return false;
  }
  continueTaken_ = true;
  return true;
}

}  // namespace wardlux::tools
