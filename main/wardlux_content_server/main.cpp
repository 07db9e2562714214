// wardlux-content-server: runs the loopback content server until SIGINT or
// SIGTERM. The lines it prints before "ready" are documented in
// tools/content_server/content_server_endpoints.h; scripts wait for "ready"
// and read the "map:" and "ca-file:" lines (or the --print-settings file).

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "main/wardlux_content_server/server_command_line.h"
#include "tools/content_server/content_server.h"

namespace {

constexpr const char* kProgram = "wardlux-content-server";

// The query is joined to the path with a "?" only when there is one, and a negative rule number
// leaves the rule out. The temporary strings live until printf returns, so their c_str() pointers
// hold.
void PrintRequest(const wardlux::tools::LoggedRequest& entry) {
  std::printf("request: %.3f %s %s %s -> %d %s (port %d%s)\n", entry.secondsSinceStart,
              std::string(wardlux::tools::ServedHostName(entry.host)).c_str(), entry.method.c_str(),
              (entry.query.empty() ? entry.path : entry.path + "?" + entry.query).c_str(),
              entry.status, std::string(wardlux::tools::RequestOutcomeName(entry.outcome)).c_str(),
              entry.remotePort,
              entry.rule >= 0 ? (", rule " + std::to_string(entry.rule)).c_str() : "");
}

wardlux::engine::Status WriteSettings(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test, since a full disk may show only when the buffer is flushed. A failed
  // open also leaves the stream in error, so one check covers opening, writing and closing.
  out.close();
  if (!out) {
    return wardlux::engine::Error{"cannot write the settings file " + file.string()};
  }
  return wardlux::engine::Status::Success();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  auto line = wardlux::program::ParseServerCommandLine(arguments);
  if (!line) {
    std::fprintf(stderr, "%s: %s\n", kProgram, line.ErrorMessage().c_str());
    return 2;
  }
  if (line->helpAsked) {
    std::fputs(wardlux::program::ServerUsage().c_str(), stdout);
    return 0;
  }

  // Blocked before any thread exists, so every server thread inherits the
  // mask and the signals wait for sigtimedwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  auto started = wardlux::tools::ContentServer::Start(line->server);
  if (!started) {
    std::fprintf(stderr, "%s: %s\n", kProgram, started.ErrorMessage().c_str());
    return 1;
  }
  wardlux::tools::ContentServer& server = *started.Value();
  // Loaded before "ready" is printed, so a script that waits for it finds the rules in place; a
  // rules file that fails to load ends the program.
  if (!line->rulesFile.empty()) {
    if (wardlux::engine::Status status = server.LoadRulesFile(line->rulesFile); !status) {
      std::fprintf(stderr, "%s: %s\n", kProgram, status.ErrorMessage().c_str());
      return 1;
    }
  }
  // Needs the started server, which supplies the endpoints, and comes before "ready" so that the
  // file is complete when a script reads it.
  if (!line->settingsFile.empty()) {
    wardlux::engine::Status status =
        WriteSettings(line->settingsFile, wardlux::tools::FormatSettingsJson(server.Endpoints()));
    if (!status) {
      std::fprintf(stderr, "%s: %s\n", kProgram, status.ErrorMessage().c_str());
      return 1;
    }
  }

  std::printf("content: %s\n", server.ContentDir().c_str());
  if (!server.CaFile().empty()) {
    const wardlux::tools::ServerCertificates& certificates = server.Certificates();
    std::printf(
        "certificates: CA %s, server certificate %s\n",
        certificates.caOrigin == wardlux::tools::CertificateOrigin::kCreated ? "created" : "reused",
        certificates.serverOrigin == wardlux::tools::CertificateOrigin::kCreated ? "created"
                                                                                 : "reused");
  }
  std::fputs(wardlux::tools::FormatEndpointLines(server.Endpoints()).c_str(), stdout);
  std::puts("ready");
  // Into a pipe stdout is fully buffered, and a waiting script would not see "ready" without this.
  std::fflush(stdout);

  // Requests are logged on arrival; each is printed once it has been
  // answered, which for a delayed one can be after later requests.
  std::set<std::uint64_t> printed;
  const timespec pollInterval{0, 200'000'000};
  for (;;) {
    // Takes a blocked signal without a handler, or returns -1 after 200 ms, so the log is looked
    // at about five times a second.
    int received = sigtimedwait(&stopSignals, nullptr, &pollInterval);
    if (line->echo == wardlux::program::RequestEcho::kPrintEachRequest) {
      for (const wardlux::tools::LoggedRequest& entry : server.Log()) {
        // The order of the tests matters: insert marks the request as printed, so a pending one
        // must be turned away first or it would never appear once answered. The log is gone
        // through afresh each round, and insert reports false for a sequence number already
        // printed.
        if (entry.outcome != wardlux::tools::RequestOutcome::kPending &&
            printed.insert(entry.sequence).second) {
          PrintRequest(entry);
        }
      }
      std::fflush(stdout);
    }
    // Tested after the printing, so requests answered before the signal still get their lines.
    if (received == SIGINT || received == SIGTERM) {
      break;
    }
  }
  std::puts("stopping");
  std::fflush(stdout);
  server.Stop();
  return 0;
}
