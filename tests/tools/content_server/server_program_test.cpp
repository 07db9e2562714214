// wardlux-content-server as scripts use it: start it, read the lines it
// prints up to "ready", fetch through the printed mappings with the printed
// CA, and stop it with SIGTERM.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/content_server/curl_client.h"
#include "tools/content_server/fault_rules_json.h"

// Runs the server program as a child process and judges it by its printed lines, its HTTP answers
// and its exit code. ServerProcess spawns it with this environment and keeps the read end of a
// pipe on its standard output; tests read up to "ready", hand the printed "map" and "ca-file"
// values to a CurlClient, then end the child. A child is reaped once, by Terminate, Wait or the
// destructor, and pid_ goes back to -1 in the first two so that the destructor leaves it alone.
extern char** environ;

namespace wardlux::testing {
namespace {

// A child process whose standard output the test reads line by line.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps both original ends out of the child; the copy that dup2 makes on
    // standard output does not inherit the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<std::string> argv = {WARDLUX_CONTENT_SERVER_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers refer to the strings inside argv, so argv must be complete before this loop
    // and must outlive the spawn.
    std::vector<char*> raw;
    for (std::string& argument : argv) {
      raw.push_back(argument.data());
    }
    raw.push_back(nullptr);
    if (::posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) {
      // The pid is unspecified after a failed spawn, so it is reset for Started() and the
      // destructor to rely on.
      pid_ = -1;
    }
    // The parent's write end is closed next; while it stayed open, reading would never see the end
    // of the output after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }

  ~ServerProcess() {
    // The check matters beyond tidiness: kill with -1 would signal every process the user may
    // signal.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) {
      ::close(output_);
    }
  }

  bool Started() const { return pid_ > 0; }

  // Lines printed until `last` (included), or until the output ends or ten
  // seconds pass.
  std::vector<std::string> ReadLinesUntil(const std::string& last) {
    std::vector<std::string> lines;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      size_t newline;
      // Complete lines already held are handed out before more is read. Whatever follows the
      // wanted line stays in pending_ for the next call, and a last piece without a newline is not
      // returned.
      while ((newline = pending_.find('\n')) != std::string::npos) {
        lines.push_back(pending_.substr(0, newline));
        pending_.erase(0, newline + 1);
        if (lines.back() == last) {
          return lines;
        }
      }
      pollfd ready{output_, POLLIN, 0};
      // Waiting in slices of 100 ms lets the loop look at the deadline again while the child is
      // silent.
      if (::poll(&ready, 1, 100) <= 0) {
        continue;
      }
      char buffer[4096];
      ssize_t count = ::read(output_, buffer, sizeof buffer);
      if (count <= 0) {
        break;
      }
      pending_.append(buffer, static_cast<size_t>(count));
    }
    return lines;
  }

  // Sends SIGTERM and returns the exit status (-1 when it did not exit).
  int Terminate() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    pid_t waited = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child killed by the signal itself gives -1, so a 0 shows that the program caught SIGTERM
    // and exited on its own.
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // For runs that end by themselves. It has no time limit, so a child that keeps running blocks
  // the test here.
  int Wait() {
    int status = 0;
    pid_t waited = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string pending_;
};

// Picks the values of "key: value" lines in printed order; the 2 skips the colon and the space.
// For "map", the line "map: x" gives "x", and a line with the key further in is ignored.
std::vector<std::string> ValuesOf(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : lines) {
    if (line.rfind(key + ": ", 0) == 0) {
      values.push_back(line.substr(key.size() + 2));
    }
  }
  return values;
}

TEST(ServerProgramTest, HelpDescribesEveryMemberOfAFaultRule) {
  ServerProcess help({"--help"});
  ASSERT_TRUE(help.Started());
  std::string text;
  // No line is expected to equal this text, so reading goes on until the output ends. Reading
  // comes before Wait because a child with more text than the pipe holds would block while writing
  // and never exit.
  for (const std::string& line : help.ReadLinesUntil("\x01 the output's end")) {
    text += line + "\n";
  }
  EXPECT_EQ(help.Wait(), 0);
  // The members as the server writes a rule back: every one it knows.
  const std::string written = tools::FormatFaultRulesJson({{tools::FaultRule{}, 0}});
  // The colon directly after the closing quote picks out names and not values: "host":"primary"
  // gives host alone.
  const std::regex member("\"([A-Za-z]+)\":");
  int found = 0;
  for (auto it = std::sregex_iterator(written.begin(), written.end(), member);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    ++found;
    EXPECT_NE(text.find("\"" + name + "\""), std::string::npos) << name << " in\n" << text;
  }
  // Without a minimum, a change in the written format that made the pattern match nothing would
  // let the test pass.
  EXPECT_GE(found, 12) << written;
}

TEST(ServerProgramTest, PrintedMappingsAndCaReachBothHosts) {
  TempDir scratch;
  const std::filesystem::path content = scratch.Path() / "content";
  std::filesystem::create_directories(content / "apps/Wardlux/feeds");
  std::filesystem::create_directories(content / "apps/Wardlux/icons/shirts");
  std::ofstream(content / "apps/Wardlux/feeds/shirts.json") << R"([{"Name":"1","IconUrl":""}])";
  std::ofstream(content / "apps/Wardlux/icons/shirts/1.png") << "\x89PNG icon";
  const std::filesystem::path settings = scratch.Path() / "settings.json";

  ServerProcess server({"--content", content.string(), "--state",
                        (scratch.Path() / "state").string(), "--print-settings",
                        settings.string()});
  ASSERT_TRUE(server.Started());
  std::vector<std::string> lines = server.ReadLinesUntil("ready");
  ASSERT_FALSE(lines.empty());
  // ReadLinesUntil also returns on a timeout or an early exit, so the last line has to be checked
  // before the rest is used.
  ASSERT_EQ(lines.back(), "ready");

  std::vector<std::string> ca = ValuesOf(lines, "ca-file");
  std::vector<std::string> maps = ValuesOf(lines, "map");
  ASSERT_EQ(ca.size(), 1u);
  EXPECT_EQ(ca[0], (scratch.Path() / "state" / "ca.pem").string());
  ASSERT_EQ(maps.size(), 4u);
  // The form is curl's connect-to entry, host:port:address:port. The comparison stops before the
  // last port, which is not fixed here.
  EXPECT_EQ(maps[0].rfind("content.wardlux.com:443:127.0.0.1:", 0), 0u) << maps[0];
  EXPECT_EQ(maps[1].rfind("www.content.wardlux.com:443:127.0.0.1:", 0), 0u) << maps[1];
  EXPECT_EQ(maps[2].rfind("content.wardlux.net:443:127.0.0.1:", 0), 0u) << maps[2];
  EXPECT_EQ(maps[3].rfind("www.content.wardlux.net:443:127.0.0.1:", 0), 0u) << maps[3];

  std::ifstream settingsFile(settings);
  std::stringstream settingsText;
  settingsText << settingsFile.rdbuf();
  for (const std::string& map : maps) {
    EXPECT_NE(settingsText.str().find(map), std::string::npos) << settingsText.str();
  }

  CurlClient client(ca[0], maps);
  // The feed is fetched from the bare name and the icon from its www name, so the two rounds use
  // all four mappings.
  for (const char* host : {"content.wardlux.com", "content.wardlux.net"}) {
    SCOPED_TRACE(host);
    CurlResponse feed =
        client.Get(std::string("https://") + host + "/apps/Wardlux/feeds/shirts.json");
    ASSERT_EQ(feed.code, CURLE_OK) << feed.errorText;
    EXPECT_EQ(feed.body, R"([{"Name":"1","IconUrl":""}])");
    CurlResponse icon =
        client.Get(std::string("https://www.") + host + "/apps/Wardlux/icons/shirts/1.png");
    ASSERT_EQ(icon.code, CURLE_OK) << icon.errorText;
    EXPECT_EQ(icon.Header("content-type"), "image/png");
  }
  EXPECT_EQ(server.Terminate(), 0);
}

TEST(ServerProgramTest, RulesFileAppliesFromTheStart) {
  TempDir scratch;
  std::filesystem::create_directories(scratch.Path() / "content");
  std::ofstream(scratch.Path() / "content" / "a.json") << "[]";
  std::ofstream(scratch.Path() / "rules.json")
      << R"({"rules":[{"host":"primary","action":"status","status":503}]})";
  ServerProcess server({"--content", (scratch.Path() / "content").string(), "--http", "--rules",
                        (scratch.Path() / "rules.json").string()});
  ASSERT_TRUE(server.Started());
  std::vector<std::string> lines = server.ReadLinesUntil("ready");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(ValuesOf(lines, "ca-file").empty());
  CurlClient client({}, ValuesOf(lines, "map"));
  // Both hosts are asked for the same existing file, so the 503 can come only from the rule, and
  // the 200 shows that it is limited to the primary host.
  EXPECT_EQ(client.Get("http://content.wardlux.com/a.json").status, 503);
  EXPECT_EQ(client.Get("http://content.wardlux.net/a.json").status, 200);
  EXPECT_EQ(server.Terminate(), 0);
}

TEST(ServerProgramTest, RefusesBadCommandLinesAndBadRules) {
  TempDir scratch;
  std::filesystem::create_directories(scratch.Path() / "content");
  std::ofstream(scratch.Path() / "bad-rules.json") << R"({"rules":[{"action":"explode"}]})";
  const std::string content = (scratch.Path() / "content").string();
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
  };
  // Code 2 is for arguments that are wrong in themselves: an unknown option, a port above 65535, a
  // missing value. Code 1 is for a well-formed command line whose content folder or rules file
  // cannot be used.
  const Case cases[] = {
      {{"--bogus"}, 2},
      {{"--primary-port", "99999"}, 2},
      {{"--content"}, 2},
      {{"--content", (scratch.Path() / "missing").string(), "--http"}, 1},
      {{"--content", content, "--http", "--rules", (scratch.Path() / "bad-rules.json").string()},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
    ServerProcess server(c.arguments);
    ASSERT_TRUE(server.Started());
    EXPECT_EQ(server.Wait(), c.exitCode);
  }
}

}  // namespace
}  // namespace wardlux::testing
