// One GET round trip against the in-process content server on loopback: on
// a connection kept alive from the request before, and on a new connection
// each time (a fresh client per request, so a new TCP connection and, over
// HTTPS, a full TLS handshake). The gap is what connection reuse saves on a
// page of icon downloads. Polls without pause, so the figures are the
// network path's, not the frame rate's; "polls" counts client polls per
// request, the frames a request would need at worst.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/net/http_client.h"
#include "tests/support/bench_content_server.h"

namespace wardlux::bench {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";

// A feed of 20 entries, the size of a short category.
std::string FeedText() {
  std::string text = "[";
  for (int i = 0; i < 20; ++i) {
    if (i > 0)
      text += ",";
    text += R"({"Name":")" + std::to_string(1000000000 + i) +
            R"(","IconUrl":"https://content.wardlux.com/icons/)" + std::to_string(i) + R"(.png"})";
  }
  return text + "]";
}

class BenchServer {
 public:
  explicit BenchServer(tools::Transport transport) {
    content_.Write(kFeedPath, FeedText());
    content_.Start(transport);
    url_ = content_.Url(kFeedPath);
  }

  const engine::HttpClientSettings& Settings() const { return content_.Settings(); }
  const std::string& FeedUrl() const { return url_; }
  void ClearLog() { content_.Server().ClearLog(); }

 private:
  testing::BenchContentServer content_;
  std::string url_;
};

BenchServer& ServerFor(tools::Transport transport) {
  static BenchServer https(tools::Transport::kHttps);
  static BenchServer http(tools::Transport::kHttp);
  return transport == tools::Transport::kHttps ? https : http;
}

// Returns the polls it took; aborts the run on failure, since a figure for
// a failed request would mean nothing.
long RoundTrip(engine::HttpClient& client, const std::string& url, benchmark::State& state) {
  engine::HttpRequestPtr request = client.GetText(url);
  long polls = 0;
  while (!request->IsDone()) {
    client.Poll();
    ++polls;
  }
  if (!request->Succeeded()) {
    state.SkipWithError(request->ErrorText().c_str());
  }
  return polls;
}

tools::Transport TransportOf(const benchmark::State& state) {
  return state.range(0) == 0 ? tools::Transport::kHttps : tools::Transport::kHttp;
}

void BM_RoundTripReusedConnection(benchmark::State& state) {
  BenchServer& server = ServerFor(TransportOf(state));
  engine::HttpClient client(server.Settings());
  long polls = RoundTrip(client, server.FeedUrl(), state);  // opens the connection
  polls = 0;
  for (auto _ : state) {
    polls += RoundTrip(client, server.FeedUrl(), state);
  }
  state.counters["polls"] =
      benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kAvgIterations);
  server.ClearLog();
}

void BM_RoundTripNewConnection(benchmark::State& state) {
  BenchServer& server = ServerFor(TransportOf(state));
  long polls = 0;
  for (auto _ : state) {
    engine::HttpClient client(server.Settings());
    polls += RoundTrip(client, server.FeedUrl(), state);
  }
  state.counters["polls"] =
      benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kAvgIterations);
  server.ClearLog();
}

// Argument 0: HTTPS, as the app runs; 1: plain HTTP, to show the TLS share.
BENCHMARK(BM_RoundTripReusedConnection)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("http")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundTripNewConnection)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("http")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardlux::bench
