// The request parser: what it reads from well-formed requests, which
// malformed ones it refuses with which status, its size limits at their
// edges, and requests that arrive in pieces or back to back.

#include "tools/content_server/http_request_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

using State = tools::HttpRequestParser::State;

// Small limits, so the cases at their edges stay readable.
tools::HttpParseLimits SmallLimits() {
  // The expected sizes in the cases below are computed from these numbers, so changing one means
  // reworking the cases at its edge.
  tools::HttpParseLimits limits;
  limits.maxRequestLineBytes = 64;
  limits.maxHeadBytes = 256;
  limits.maxHeaderCount = 4;
  limits.maxBodyBytes = 16;
  return limits;
}

// The request is present only when the state is complete; the tests check the state before they
// dereference it.
struct Outcome {
  State state = State::kNeedMore;
  int errorStatus = 0;
  std::optional<tools::HttpServerRequest> request;
};

Outcome ParseAtOnce(const std::string& bytes) {
  tools::HttpRequestParser parser(SmallLimits());
  parser.Feed(bytes);
  Outcome outcome;
  outcome.state = parser.Parse();
  outcome.errorStatus = parser.ErrorStatus();
  if (outcome.state == State::kComplete) {
    outcome.request = parser.TakeRequest();
  }
  return outcome;
}

// The same bytes one at a time, parsing after each: the answer must not
// depend on how the network splits a request.
Outcome ParseByteByByte(const std::string& bytes) {
  tools::HttpRequestParser parser(SmallLimits());
  Outcome outcome;
  for (char c : bytes) {
    parser.Feed(std::string(1, c));
    outcome.state = parser.Parse();
    // The first final answer ends the feeding, so a refusal may come before the last byte, as with
    // a line that passes its limit without ever ending.
    if (outcome.state != State::kNeedMore) {
      break;
    }
  }
  outcome.errorStatus = parser.ErrorStatus();
  if (outcome.state == State::kComplete) {
    outcome.request = parser.TakeRequest();
  }
  return outcome;
}

// Each line in `headers` must bring its own CRLF, as the final CRLF added here is the blank line
// that closes the head. An empty string gives a request with no headers at all.
std::string Get(const std::string& target, const std::string& headers = "Host: h\r\n") {
  return "GET " + target + " HTTP/1.1\r\n" + headers + "\r\n";
}

TEST(HttpRequestParserTest, ReadsWellFormedRequests) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string method;
    std::string path;
    std::string query;
    int minorVersion;
    bool keepAlive;
    std::string body;
  };
  // The edge cases add up exactly. "GET /" and " HTTP/1.1" take 14 bytes, so 50 letters fill the
  // 64-byte line, its CRLF not counted. The head counts everything: 16 bytes of request line, 9 of
  // Host, 3 + 224 + 2 of A and 2 of blank line make 256. The NUL path is built with an explicit
  // length of 4, since a plain literal would stop at the NUL.
  const Case cases[] = {
      {"plain GET", Get("/a/b.json?page=2&x"), "GET", "/a/b.json", "page=2&x", 1, true, ""},
      {"percent escapes are decoded in the path only", Get("/a%20b/%2e%2E/%41?q=%20"), "GET",
       "/a b/../A", "q=%20", 1, true, ""},
      {"an escaped NUL is left for the path check", Get("/%00/x"), "GET", std::string("/\0/x", 4),
       "", 1, true, ""},
      {"HTTP/1.0 closes by default and needs no Host", "GET / HTTP/1.0\r\n\r\n", "GET", "/", "", 0,
       false, ""},
      {"HTTP/1.0 may ask to stay", "GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", "GET", "/",
       "", 0, true, ""},
      {"close among connection options", Get("/", "Host: h\r\nConnection: TE, close\r\n"), "GET",
       "/", "", 1, false, ""},
      {"a later 1.x is read as 1.1", "GET / HTTP/1.7\r\nHost: h\r\n\r\n", "GET", "/", "", 1, true,
       ""},
      {"a Content-Length body", "PUT /rules HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nhello",
       "PUT", "/rules", "", 1, true, "hello"},
      {"a body at the size limit",
       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 16\r\n\r\n0123456789abcdef", "POST", "/", "",
       1, true, "0123456789abcdef"},
      {"empty lines before the request line", "\r\n\r\n" + Get("/x"), "GET", "/x", "", 1, true, ""},
      {"absolute form", Get("http://Content.Wardlux.com/a.json?b"), "GET", "/a.json", "b", 1, true,
       ""},
      {"absolute form without a path", Get("HTTPS://h?q"), "GET", "/", "q", 1, true, ""},
      {"any token is a method", Get("/").replace(0, 3, "M-SEARCH"), "M-SEARCH", "/", "", 1, true,
       ""},
      {"a request line at its limit", Get("/" + std::string(64 - 14, 'a')), "GET",
       "/" + std::string(64 - 14, 'a'), "", 1, true, ""},
      {"a head at its limit", Get("/", "Host: h\r\nA: " + std::string(224, 'x') + "\r\n"), "GET",
       "/", "", 1, true, ""},
      {"four headers, the limit", Get("/", "Host: h\r\nA: 1\r\nB: 2\r\nC: 3\r\n"), "GET", "/", "",
       1, true, ""},
  };
  for (const Case& c : cases) {
    // Both ways of feeding must give the same request; the trace tells which one failed.
    for (const auto& parse : {&ParseAtOnce, &ParseByteByByte}) {
      SCOPED_TRACE(std::string(c.name) + (parse == &ParseAtOnce ? " (at once)" : " (bytewise)"));
      Outcome outcome = parse(c.bytes);
      // Ends the test before the optional below is dereferenced; the status is printed to show why
      // the parser refused.
      ASSERT_EQ(outcome.state, State::kComplete) << outcome.errorStatus;
      const tools::HttpServerRequest& request = *outcome.request;
      EXPECT_EQ(request.method, c.method);
      EXPECT_EQ(request.path, c.path);
      EXPECT_EQ(request.query, c.query);
      EXPECT_EQ(request.minorVersion, c.minorVersion);
      EXPECT_EQ(request.keepAlive, c.keepAlive);
      EXPECT_EQ(request.body, c.body);
    }
  }
}

TEST(HttpRequestParserTest, KeepsHeadersInOrderWithLowerCaseNamesAndTrimmedValues) {
  // Only the blanks around a value go: the double space inside stays. Repeated names are kept as
  // separate entries, and bytes above ASCII pass through in a value, though a target with them is
  // refused.
  Outcome outcome = ParseAtOnce(Get("/",
                                    "Host: h\r\nX-Thing: \t spaced  out \t\r\nX-Thing:second\r\n"
                                    "Accept: caf\xc3\xa9\r\n"));
  ASSERT_EQ(outcome.state, State::kComplete);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"host", "h"}, {"x-thing", "spaced  out"}, {"x-thing", "second"}, {"accept", "caf\xc3\xa9"}};
  EXPECT_EQ(outcome.request->headers, expected);
  ASSERT_NE(outcome.request->Header("x-thing"), nullptr);
  EXPECT_EQ(*outcome.request->Header("x-thing"), "spaced  out");
  // The lookup compares exactly against names already stored in lower case, so a mixed-case name
  // finds nothing. For a repeated name it returns the first value.
  EXPECT_EQ(outcome.request->Header("X-Thing"), nullptr);
  EXPECT_EQ(outcome.request->target, "/");
}

TEST(HttpRequestParserTest, RefusesMalformedRequestsWithTheirStatus) {
  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  // Deliberately left without the closing blank line, so that each case can add its own headers
  // and body.
  const std::string post = "POST / HTTP/1.1\r\nHost: h\r\n";
  // Rows at the limits go one step past those accepted above: a 65-byte request line, a 257-byte
  // head, a fifth header, a 17-byte body. A Content-Length too big for 64 bits is still a number
  // and gives 413, not 400. Transfer-Encoding alone is 501, but together with Content-Length it is
  // 400, because the two disagree about where the body ends.
  const Case cases[] = {
      {"lines ending in LF alone", "GET / HTTP/1.1\nHost: h\n\n", 400},
      {"a CR inside a header line", "GET / HTTP/1.1\r\nHost: h\rX: y\r\n\r\n", 400},
      {"no version", "GET /\r\nHost: h\r\n\r\n", 400},
      {"a version in lower case", "GET / http/1.1\r\nHost: h\r\n\r\n", 400},
      {"a version with two digits", "GET / HTTP/1.10\r\nHost: h\r\n\r\n", 400},
      {"HTTP/2", "GET / HTTP/2.0\r\nHost: h\r\n\r\n", 505},
      {"two spaces after the method", "GET  / HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"a space in the target", Get("/a b"), 400},
      {"a tab in the target", Get("/a\tb"), 400},
      {"a byte above ASCII in the target", Get("/caf\xc3\xa9"), 400},
      {"a fragment", Get("/a#b"), 400},
      {"the asterisk form", "OPTIONS * HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"a relative target", Get("a.json"), 400},
      {"a truncated percent escape", Get("/a%2"), 400},
      {"a percent escape that is not hex", Get("/a%zz"), 400},
      {"a method that is not a token", Get("/").replace(0, 3, "G(T"), 400},
      {"a space before the colon", Get("/", "Host : h\r\n"), 400},
      {"a folded header line", Get("/", "Host: h\r\nX: a\r\n b\r\n"), 400},
      {"a header line without a colon", Get("/", "Host: h\r\nX\r\n"), 400},
      {"an empty header name", Get("/", "Host: h\r\n: x\r\n"), 400},
      {"a control character in a value", Get("/", "Host: h\r\nX: a\x01z\r\n"), 400},
      {"DEL in a value", Get("/", "Host: h\r\nX: a\x7fz\r\n"), 400},
      {"HTTP/1.1 without Host", Get("/", ""), 400},
      {"two Host headers", Get("/", "Host: a\r\nHost: b\r\n"), 400},
      {"a Content-Length that is not a number", post + "Content-Length: 5x\r\n\r\n", 400},
      {"a negative Content-Length", post + "Content-Length: -1\r\n\r\n", 400},
      {"a Content-Length with a sign", post + "Content-Length: +5\r\n\r\n", 400},
      {"an empty Content-Length", post + "Content-Length:\r\n\r\n", 400},
      {"a Content-Length list", post + "Content-Length: 5, 5\r\n\r\nhello", 400},
      {"two Content-Length headers", post + "Content-Length: 5\r\nContent-Length: 5\r\n\r\nhello",
       400},
      {"Transfer-Encoding with Content-Length",
       post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\nhello", 400},
      {"Transfer-Encoding alone",
       post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 501},
      {"a body over the limit", post + "Content-Length: 17\r\n\r\n", 413},
      {"a Content-Length beyond 64 bits", post + "Content-Length: 99999999999999999999999\r\n\r\n",
       413},
      {"an expectation other than 100-continue", Get("/", "Host: h\r\nExpect: 200-ok\r\n"), 417},
      {"a request line over its limit", Get("/" + std::string(64 - 13, 'a')), 414},
      {"a request line without end over its limit", "GET /" + std::string(100, 'a'), 414},
      {"five headers, over the limit", Get("/", "Host: h\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\n"),
       431},
      {"a head over its limit", Get("/", "Host: h\r\nA: " + std::string(225, 'x') + "\r\n"), 431},
      {"a head without end over its limit", "GET / HTTP/1.1\r\nA: " + std::string(300, 'x'), 431},
      {"a flood of empty lines", "\r\n\r\n\r\n\r\n\r\n" + Get("/"), 400},
  };
  for (const Case& c : cases) {
    for (const auto& parse : {&ParseAtOnce, &ParseByteByByte}) {
      SCOPED_TRACE(std::string(c.name) + (parse == &ParseAtOnce ? " (at once)" : " (bytewise)"));
      // Feeding bytewise also shows that a fault gets the same status when the parser meets it
      // halfway through the request.
      Outcome outcome = parse(c.bytes);
      EXPECT_EQ(outcome.state, State::kFailed);
      EXPECT_EQ(outcome.errorStatus, c.status);
    }
  }
}

TEST(HttpRequestParserTest, WaitsForTheRestOfAnIncompleteRequest) {
  // The three stop at different points: before the blank line, before its final LF, and one byte
  // short of a five-byte body.
  for (const std::string& bytes :
       {std::string("GET / HTTP/1.1\r\nHost: h\r\n"),
        std::string("GET / HTTP/1.1\r\nHost: h\r\n\r"),
        std::string("PUT / HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nhell")}) {
    SCOPED_TRACE(bytes);
    tools::HttpRequestParser parser(SmallLimits());
    // No byte has been fed yet, so the parser is between requests; any part of a request changes
    // that, as checked below.
    EXPECT_FALSE(parser.InRequest());
    parser.Feed(bytes);
    EXPECT_EQ(parser.Parse(), State::kNeedMore);
    EXPECT_TRUE(parser.InRequest());
  }
}

TEST(HttpRequestParserTest, ReadsPipelinedRequestsOneAfterAnother) {
  tools::HttpRequestParser parser(SmallLimits());
  // Three whole requests and the start of a fourth arrive in one piece. The body of the second
  // must end after exactly 3 bytes, or the third would be misread.
  parser.Feed(Get("/first") + "PUT /second HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nabc" +
              "HEAD /third HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n" + "GET /fou");
  std::vector<std::string> seen;
  while (parser.Parse() == State::kComplete) {
    // Taking a request removes only its own bytes; those behind it stay in the parser for the next
    // Parse.
    tools::HttpServerRequest request = parser.TakeRequest();
    seen.push_back(request.method + " " + request.path + " " + request.body +
                   (request.keepAlive ? "" : " close"));
  }
  // An empty body still leaves the space in front of it, hence the trailing blank in the first
  // entry and the double one in the third.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"GET /first ", "PUT /second abc", "HEAD /third  close"}));
  // The leftover "GET /fou" counts as a request under way, which sets it apart from an idle
  // connection.
  EXPECT_TRUE(parser.InRequest());
  parser.Feed("rth HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_EQ(parser.Parse(), State::kComplete);
  EXPECT_EQ(parser.TakeRequest().path, "/fourth");
  EXPECT_FALSE(parser.InRequest());
}

TEST(HttpRequestParserTest, AMalformedRequestAfterAGoodOneFailsOnlyWhenReached) {
  tools::HttpRequestParser parser(SmallLimits());
  // The second request ends its lines with LF alone, which must not spoil the good one ahead of
  // it.
  parser.Feed(Get("/good") + "GET /bad HTTP/1.1\nHost: h\n\n");
  ASSERT_EQ(parser.Parse(), State::kComplete);
  EXPECT_EQ(parser.TakeRequest().path, "/good");
  EXPECT_EQ(parser.Parse(), State::kFailed);
  EXPECT_EQ(parser.ErrorStatus(), 400);
  // Failed for good: nothing fed later is read as a request.
  parser.Feed(Get("/after"));
  EXPECT_EQ(parser.Parse(), State::kFailed);
}

TEST(HttpRequestParserTest, AsksOnceForAnInterimAnswerBeforeAnExpectedBody) {
  tools::HttpRequestParser parser(SmallLimits());
  // The head is complete but its 4 body bytes are outstanding, so Parse asks for more while an
  // interim answer is due. The mixed case shows that the expectation is matched without regard to
  // case.
  parser.Feed(
      "PUT /rules HTTP/1.1\r\nHost: h\r\nExpect: 100-Continue\r\nContent-Length: 4\r\n\r\n");
  ASSERT_EQ(parser.Parse(), State::kNeedMore);
  EXPECT_TRUE(parser.TakeContinueRequest());
  // The first call uses up the question, so a caller that asks after every Parse sends the interim
  // answer once, even while the body trickles in.
  EXPECT_FALSE(parser.TakeContinueRequest());
  parser.Feed("ab");
  EXPECT_EQ(parser.Parse(), State::kNeedMore);
  EXPECT_FALSE(parser.TakeContinueRequest());
  parser.Feed("cd");
  ASSERT_EQ(parser.Parse(), State::kComplete);
  EXPECT_EQ(parser.TakeRequest().body, "abcd");

  // Without a body to wait for there is nothing to ask.
  parser.Feed(Get("/", "Host: h\r\nExpect: 100-continue\r\n"));
  ASSERT_EQ(parser.Parse(), State::kComplete);
  // The same parser goes on with a new request here, so this also shows that nothing is left over
  // from the earlier expectation.
  EXPECT_FALSE(parser.TakeContinueRequest());
}

}  // namespace
}  // namespace wardlux::testing
