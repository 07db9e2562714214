// The server's own connections on the wire: pipelined and malformed
// requests, interim answers, a drop that ends one connection and no other,
// a few dozen connections kept alive at once, the keep-alive limits, the
// connection limit, and a Stop() that ends every connection whatever it is
// doing.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "tests/tools/content_server/curl_client.h"
#include "tests/tools/content_server/raw_connection.h"
#include "tests/tools/content_server/served_folder_test.h"
#include "tools/content_server/content_server.h"

namespace wardlux::testing {
namespace {

using std::chrono::milliseconds;

// Drives a running content server over real sockets and compares what comes back with the server's
// own request log. RawConnection is used where exact bytes and the moment of closing matter,
// CurlClient where TLS or connection reuse does. A client's local port identifies its connection:
// it equals remotePort in the log, and an unchanged port across two requests means that the
// connection was reused. The fixture already has a server running when a test begins, and Serve()
// replaces it when a test needs plain HTTP or other limits. kWait is how long a raw read may take
// before the test gives up.
constexpr milliseconds kWait{10000};

// Each entry in headers must bring its own CRLF, because only the blank line that ends the head is
// added here. With no extra headers the result is the request line, Host and that blank line. A
// body is appended by the caller.
std::string RequestHead(const std::string& method, const std::string& path,
                        const std::string& headers = "") {
  return method + " " + path + " HTTP/1.1\r\nHost: content.wardlux.com\r\n" + headers + "\r\n";
}

const char* TransportName(tools::Transport transport) {
  return transport == tools::Transport::kHttps ? "https" : "http";
}

class ConnectionsTest : public ServedFolderTest {
 protected:
  // A fatal assertion leaves only the function it stands in, so a failed restart would not stop
  // the calling test. That is why tests check HasFatalFailure() right after this call.
  void Serve(tools::Transport transport, int keepAliveSeconds = 5, int maxRequests = 1000) {
    tools::ContentServerOptions options = ServerOptions();
    options.transport = transport;
    options.keepAliveSeconds = keepAliveSeconds;
    options.keepAliveMaxRequests = maxRequests;
    RestartServer(options);
  }
  void SetRule(const tools::FaultRule& rule) {
    engine::Status status = Server().SetRules({rule});
    ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
  }
  // Waits until the log holds `count` requests.
  bool LogReaches(size_t count) {
    // Polls up to 1000 times with 10 ms pauses, so it gives up after about ten seconds. The log is
    // read once more after the loop, so a request that arrives during the last pause still counts.
    for (int i = 0; i < 1000 && Server().Log().size() < count; ++i) {
      std::this_thread::sleep_for(milliseconds(10));
    }
    return Server().Log().size() >= count;
  }
};

TEST_F(ConnectionsTest, PipelinedRequestsAreAnsweredInOrderOnTheirConnection) {
  Serve(tools::Transport::kHttp);
  ASSERT_FALSE(HasFatalFailure());
  RawConnection raw(Server().Port(tools::ServedHost::kPrimary));
  ASSERT_TRUE(raw.Connected());
  // All four requests leave in one Send() before any answer is read. "junk" is the PUT's body,
  // four bytes as its Content-Length says; left unread, it would be taken for the start of the
  // next request.
  ASSERT_TRUE(raw.Send(RequestHead("GET", kFeedPath) + RequestHead("HEAD", kLargePath) +
                       RequestHead("GET", "/missing.json") +
                       RequestHead("PUT", kFeedPath, "Content-Length: 4\r\n") + "junk"));

  auto feed = raw.ReadResponse(kWait);
  // The answer to a HEAD announces 10000 bytes but carries none. The reader has to be told, or it
  // would take the following answers for the missing body.
  auto head = raw.ReadResponse(kWait, RawConnection::AnswerTo::kHead);
  auto missing = raw.ReadResponse(kWait);
  auto put = raw.ReadResponse(kWait);
  ASSERT_TRUE(feed && head && missing && put);
  EXPECT_EQ(feed->status, 200);
  EXPECT_EQ(feed->body, FileBytes(kFeedPath));
  EXPECT_EQ(feed->Header("content-type"), "application/json");
  EXPECT_EQ(feed->Header("connection"), "keep-alive");
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->Header("content-length"), "10000");
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(put->status, 405);
  EXPECT_EQ(put->Header("allow"), "GET, HEAD");

  // The body of the refused PUT was read, so the connection goes on.
  ASSERT_TRUE(raw.Send(RequestHead("GET", kIconPath)));
  auto icon = raw.ReadResponse(kWait);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->body, FileBytes(kIconPath));

  std::vector<tools::LoggedRequest> log = Server().Log();
  // Four pipelined requests and the icon: the 404 and the 405 are logged like the served ones.
  ASSERT_EQ(log.size(), 5u);
  const std::vector<std::string> paths = {kFeedPath, kLargePath, "/missing.json", kFeedPath,
                                          kIconPath};
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].path, paths[i]);
    // One remote port for all five entries shows that the server never needed a second connection.
    EXPECT_EQ(log[i].remotePort, raw.LocalPort());
  }
}

TEST_F(ConnectionsTest, MalformedRequestsAreAnsweredAndEndTheirConnection) {
  Serve(tools::Transport::kHttp);
  ASSERT_FALSE(HasFatalFailure());
  // The bytes go out unchanged after a good request, and status is the answer expected to them.
  // The name only labels a failure.
  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  // Some cases differ in one detail only: Transfer-Encoding alone gives 501, but beside a
  // Content-Length it gives 400. The 413 case sends no body at all, so the announced 2000000 bytes
  // must be enough for the refusal. A long request line gives 414, while an equally well-formed
  // head with one huge header gives 431.
  const Case cases[] = {
      {"bare line feeds", "GET / HTTP/1.1\nHost: content.wardlux.com\n\n", 400},
      {"HTTP/2", "GET / HTTP/2.0\r\nHost: content.wardlux.com\r\n\r\n", 505},
      {"no Host", "GET / HTTP/1.1\r\n\r\n", 400},
      {"a folded header", RequestHead("GET", "/", "X-A: 1\r\n 2\r\n"), 400},
      {"Content-Length beside Transfer-Encoding",
       RequestHead("POST", "/", "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n") + "abc",
       400},
      {"a chunked request body",
       RequestHead("POST", "/", "Transfer-Encoding: chunked\r\n") + "3\r\nabc\r\n0\r\n\r\n", 501},
      {"a body over a megabyte", RequestHead("POST", "/", "Content-Length: 2000000\r\n"), 413},
      {"a request line of 9000 bytes", RequestHead("GET", "/" + std::string(9000, 'a')), 414},
      {"a head of 20000 bytes", RequestHead("GET", "/", "X-A: " + std::string(20000, 'a') + "\r\n"),
       431},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied for each case so that the count at the end of the loop covers this
    // connection alone.
    Server().ClearLog();
    RawConnection raw(Server().Port(tools::ServedHost::kPrimary));
    ASSERT_TRUE(raw.Connected());
    // A good request ahead of the bad one on the same connection is still
    // answered in full.
    ASSERT_TRUE(raw.Send(RequestHead("GET", kFeedPath) + c.bytes));
    auto good = raw.ReadResponse(kWait);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 200);
    auto refused = raw.ReadResponse(kWait);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, c.status);
    EXPECT_EQ(refused->Header("connection"), "close");
    // Bytes left over from the bad request, such as "abc" or the chunks, must not be parsed as
    // another request and answered.
    EXPECT_TRUE(raw.EndsWithoutMoreBytes(kWait));
    // Only the good request is logged; a request refused as malformed leaves no entry.
    EXPECT_EQ(Server().Log().size(), 1u);
  }
}

TEST_F(ConnectionsTest, AnExpectedBodyGetsAnInterimAnswerFirst) {
  RawConnection raw(Server().AdminPort());
  ASSERT_TRUE(raw.Connected());
  const std::string rules = R"({"rules":[{"path":"*.json","action":"close"}]})";
  // Only the head goes out here. The body is held back until the 100 has arrived, as a client that
  // sends Expect: 100-continue may do.
  ASSERT_TRUE(
      raw.Send("PUT /rules HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
               "Content-Length: " +
               std::to_string(rules.size()) + "\r\n\r\n"));
  auto interim = raw.ReadResponse(kWait);
  ASSERT_TRUE(interim);
  EXPECT_EQ(interim->status, 100);
  // The rules are still empty at this point, since the server has seen the announced length but
  // none of the body.
  EXPECT_TRUE(Server().Rules().empty());
  ASSERT_TRUE(raw.Send(rules));
  // The final answer comes on the same connection as a second, separate response.
  auto answer = raw.ReadResponse(kWait);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "{\"ok\":true}\n");
  ASSERT_EQ(Server().Rules().size(), 1u);
  EXPECT_EQ(Server().Rules()[0].rule.action, tools::FaultAction::kClose);
}

TEST_F(ConnectionsTest, ADropEndsOnlyItsOwnConnection) {
  for (tools::Transport transport : {tools::Transport::kHttps, tools::Transport::kHttp}) {
    SCOPED_TRACE(TransportName(transport));
    Serve(transport);
    ASSERT_FALSE(HasFatalFailure());
    // One client keeps a connection alive on the listener the drop hits.
    CurlClient kept(Server().CaFile(), ConnectTo());
    CurlResponse before = kept.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_EQ(before.code, CURLE_OK) << before.errorText;

    tools::FaultRule rule;
    rule.path = kIconPath;
    rule.action = tools::FaultAction::kClose;
    // The rule fires once, for the single icon request below.
    rule.times = 1;
    SetRule(rule);
    // A new client has no connection to reuse. On a reused one that died before any answer, curl
    // may silently retry on a new connection instead of reporting the drop.
    CurlClient dropped(Server().CaFile(), ConnectTo());
    CurlResponse drop = dropped.Get(Url(tools::ServedHost::kPrimary, kIconPath));
    // curl reports this code when the server closes without sending a single byte of an answer.
    EXPECT_EQ(drop.code, CURLE_GOT_NOTHING) << drop.errorText;

    CurlResponse after = kept.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_EQ(after.code, CURLE_OK) << after.errorText;
    EXPECT_EQ(after.body, FileBytes(kFeedPath));
    // A successful answer is not enough, because curl would reconnect unasked if its connection
    // had gone. The unchanged port rules that out.
    EXPECT_EQ(after.localPort, before.localPort);

    std::vector<tools::LoggedRequest> log = Server().Log();
    // The entries are the first feed request, the dropped icon and the second feed request, in
    // that order.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].remotePort, before.localPort);
    EXPECT_EQ(log[1].outcome, tools::RequestOutcome::kClosed);
    EXPECT_EQ(log[1].remotePort, drop.localPort);
    EXPECT_NE(log[1].remotePort, before.localPort);
    EXPECT_EQ(log[2].remotePort, before.localPort);
    EXPECT_EQ(log[2].outcome, tools::RequestOutcome::kServed);
  }
}

TEST_F(ConnectionsTest, AFewDozenConnectionsStayAliveAtOnce) {
  constexpr int kClients = 40;
  std::vector<std::unique_ptr<CurlClient>> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(Client());
  }
  // All connect at once, as an icon list does.
  std::vector<CurlResponse> first(kClients);
  // The results vector already has its full size, so each thread writes to its own element and
  // nothing is reallocated meanwhile. i is captured by value because the loop goes on changing it.
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back(
        [&, i] { first[i] = clients[i]->Get(Url(tools::ServedHost::kPrimary, kIconPath)); });
  }
  // The joins come before any assertion: they make the results readable here, and a fatal
  // assertion that left the test with a joinable thread would terminate the program.
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::set<long> ports;
  for (int i = 0; i < kClients; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(first[i].code, CURLE_OK) << first[i].errorText;
    ports.insert(first[i].localPort);
  }
  // The set drops duplicates, so 40 different ports mean 40 separate connections.
  EXPECT_EQ(ports.size(), static_cast<size_t>(kClients));
  // Every one of them is still open for a second request.
  for (int i = 0; i < kClients; ++i) {
    SCOPED_TRACE(i);
    CurlResponse again = clients[i]->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_EQ(again.code, CURLE_OK) << again.errorText;
    EXPECT_EQ(again.localPort, first[i].localPort);
  }
  // Two requests from each of 40 clients make 80 entries.
  EXPECT_EQ(Server().Log().size(), static_cast<size_t>(2 * kClients));
}

TEST_F(ConnectionsTest, AConnectionEndsAfterItsRequestLimitAndWhenIdleTooLong) {
  Serve(tools::Transport::kHttp, /*keepAliveSeconds=*/1, /*maxRequests=*/2);
  ASSERT_FALSE(HasFatalFailure());
  RawConnection limited(Server().Port(tools::ServedHost::kPrimary));
  // Three requests are sent against a limit of two. The second answer announces the close, and the
  // third request gets no answer.
  ASSERT_TRUE(limited.Send(RequestHead("GET", kFeedPath) + RequestHead("GET", kFeedPath) +
                           RequestHead("GET", kFeedPath)));
  auto first = limited.ReadResponse(kWait);
  auto second = limited.ReadResponse(kWait);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Header("connection"), "keep-alive");
  EXPECT_EQ(second->Header("connection"), "close");
  EXPECT_TRUE(limited.EndsWithoutMoreBytes(kWait));

  // This connection has used one of its two requests, so it is the idle second that ends it, well
  // within the ten seconds of kWait.
  RawConnection idle(Server().Port(tools::ServedHost::kPrimary));
  ASSERT_TRUE(idle.Send(RequestHead("GET", kFeedPath)));
  ASSERT_TRUE(idle.ReadResponse(kWait));
  EXPECT_TRUE(idle.EndsWithoutMoreBytes(kWait));
  // Two entries from the limited connection and one from the idle one; the unanswered third
  // request is not logged.
  EXPECT_EQ(Server().Log().size(), 3u);
}

TEST_F(ConnectionsTest, AConnectionBeyondTheLimitIsServedOnceAnotherEnds) {
  tools::ContentServerOptions options = ServerOptions();
  options.transport = tools::Transport::kHttp;
  options.maxConnections = 2;
  RestartServer(options);
  ASSERT_FALSE(HasFatalFailure());
  // Held by pointer so that the test can close this connection midway by destroying it.
  auto first = std::make_unique<RawConnection>(Server().Port(tools::ServedHost::kPrimary));
  RawConnection second(Server().Port(tools::ServedHost::kPrimary));
  // A full exchange on both connections proves that the server has accepted them, so both places
  // are taken before the third client connects.
  for (RawConnection* kept : {first.get(), &second}) {
    ASSERT_TRUE(kept->Send(RequestHead("GET", kFeedPath)));
    ASSERT_TRUE(kept->ReadResponse(kWait));
  }
  // Both stay open, so the third waits in the listen queue...
  RawConnection third(Server().Port(tools::ServedHost::kPrimary));
  // Connecting succeeds even at the limit, because the operating system completes the TCP
  // handshake before the server accepts.
  ASSERT_TRUE(third.Connected());
  ASSERT_TRUE(third.Send(RequestHead("GET", kIconPath)));
  // ...until one of them ends.
  first.reset();
  auto answer = third.ReadResponse(kWait);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, FileBytes(kIconPath));
  // The connection that was not closed still works beside the newly accepted one.
  ASSERT_TRUE(second.Send(RequestHead("GET", kFeedPath)));
  EXPECT_TRUE(second.ReadResponse(kWait));
}

TEST_F(ConnectionsTest, StopEndsEveryConnectionWhateverItIsDoing) {
  for (tools::Transport transport : {tools::Transport::kHttps, tools::Transport::kHttp}) {
    SCOPED_TRACE(TransportName(transport));
    // Keep-alive and the slow body would each hold a Stop() that waited for
    // them for ten minutes.
    Serve(transport, /*keepAliveSeconds=*/600);
    ASSERT_FALSE(HasFatalFailure());
    tools::FaultRule slow;
    slow.path = kLargePath;
    slow.action = tools::FaultAction::kSlow;
    // At 10 bytes per second the 10000-byte file would take 1000 seconds, so the body is certain
    // to be unfinished when Stop() is called.
    slow.bytesPerSecond = 10;
    SetRule(slow);

    CurlClient idle(Server().CaFile(), ConnectTo());
    ASSERT_EQ(idle.Get(Url(tools::ServedHost::kPrimary, kFeedPath)).code, CURLE_OK);
    // Starts as success, so the check after the join passes only if the client really reported an
    // error.
    std::atomic<CURLcode> slowCode{CURLE_OK};
    // The CA path, the mappings and the URL are copied before the thread starts, so it never
    // touches the fixture while the server is being stopped. Only slowCode is shared.
    std::thread slowBody([&slowCode, ca = Server().CaFile(), connectTo = ConnectTo(),
                          url = Url(tools::ServedHost::kFallback, kLargePath)] {
      CurlClient client(ca, connectTo);
      slowCode = client.Get(url).code;
    });
    // A connection that has said nothing (for HTTPS: no handshake yet), and
    // over plain HTTP one that has sent half a request head.
    RawConnection silent(Server().Port(tools::ServedHost::kPrimary));
    RawConnection halfway(Server().Port(tools::ServedHost::kFallback));
    ASSERT_TRUE(silent.Connected() && halfway.Connected());
    if (transport == tools::Transport::kHttp) {
      ASSERT_TRUE(halfway.Send("GET /apps/Wardlux/feeds/shirts.json HTTP/1.1\r\nHo"));
    }
    // The two entries are the idle client's feed and the slow file; the silent and halfway
    // connections add none. Waiting for them makes sure that Stop() meets the slow body while it
    // is being sent.
    ASSERT_TRUE(LogReaches(2));

    auto stopping = std::chrono::steady_clock::now();
    Server().Stop();
    // The bound is generous for a slow machine yet far below the 600 seconds of keep-alive and the
    // 1000 of the slow body.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(60));
    slowBody.join();
    EXPECT_NE(slowCode.load(), CURLE_OK);
    EXPECT_TRUE(silent.EndsWithoutMoreBytes(kWait));
    EXPECT_TRUE(halfway.EndsWithoutMoreBytes(kWait));
    // The log can still be read after Stop(), and the interrupted transfer is recorded as aborted,
    // not served.
    std::vector<tools::LoggedRequest> log = Server().Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].path, kLargePath);
    EXPECT_EQ(log[1].outcome, tools::RequestOutcome::kAborted);
    // The idle client's connection is gone, and so is the listener: nothing
    // accepts a new connection either.
    idle.SetTimeout(kWait);
    CurlResponse afterStop = idle.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    // curl finds its old connection dead and tries a new one, which is refused. A listener left
    // open would give another result.
    EXPECT_EQ(afterStop.code, CURLE_COULDNT_CONNECT) << afterStop.errorText;
  }
}

TEST_F(ConnectionsTest, StoppingOneServerLeavesAnotherServersConnectionsAlone) {
  auto other = LoopbackContentServer::Start(ServerOptions());
  ASSERT_TRUE(other.Ok()) << other.ErrorMessage();
  CurlClient client(other.Value()->Server().CaFile(), other.Value()->ConnectTo());
  const std::string url = other.Value()->Url(tools::ServedHost::kPrimary, kFeedPath);
  CurlResponse before = client.Get(url);
  ASSERT_EQ(before.code, CURLE_OK) << before.errorText;
  Server().Stop();
  // The request goes out on the connection opened before the other server stopped; the equal ports
  // below confirm that it was not replaced.
  CurlResponse after = client.Get(url);
  ASSERT_EQ(after.code, CURLE_OK) << after.errorText;
  EXPECT_EQ(after.localPort, before.localPort);
}

}  // namespace
}  // namespace wardlux::testing
