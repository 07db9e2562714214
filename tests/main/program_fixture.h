#pragma once
// Runs the real wardlux program as a child process in a temporary folder:
// its data directory, settings file, scripts and output live there, and
// its standard output and error are kept for the test to read.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/scene_dump.h"
#include "tests/support/loopback_content_server.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {

struct Child {
  pid_t pid = -1;
};

// How the child starts, besides its arguments and environment.
struct ChildStart {
  // A limit on the size of the files it writes (RLIMIT_FSIZE), in bytes.
  std::optional<std::uint64_t> fileSizeLimit;
  // Starts with SIGINT and SIGTERM blocked, as a careless parent may pass
  // them on.
  bool stopSignalsBlocked = false;
};

class ProgramFixture : public ::testing::Test {
 protected:
  // The environment of this process without the display variables, with
  // SDL's dummy audio, plus `extra` ("NAME=value").
  static std::vector<std::string> Environment(const std::vector<std::string>& extra);

  Child Spawn(std::vector<std::string> arguments, const std::vector<std::string>& extraEnv = {},
              const ChildStart& start = {});
  // Any program, with the same environment and output files.
  Child SpawnProgram(const std::string& program, std::vector<std::string> arguments,
                     const std::vector<std::string>& extraEnv = {}, const ChildStart& start = {});
  // The exit status, or 128 + the signal that ended the child.
  static int Wait(Child child);
  int Run(std::vector<std::string> arguments, const std::vector<std::string>& extraEnv = {}) {
    return Wait(Spawn(std::move(arguments), extraEnv));
  }

  // --data-dir, --settings and --output in the folder, and --fast.
  std::vector<std::string> Common() const;
  // Writes a script into the folder and returns its path.
  std::string Script(const std::string& name, std::string_view text);
  void WriteSettings(std::string_view json);
  // Starts `server` and writes settings that reach its hosts (its CA file
  // and host mappings).
  void StartContentServer();

  std::unique_ptr<LoopbackContentServer> server;
  std::string Stderr();
  engine::DumpRecord ReadDump(const std::string& name);

  TempDir dir;
};

// The object of a dump at `path`, or none.
const engine::DumpObject* FindDumped(const engine::DumpRecord& dump, std::string_view path);

}  // namespace wardlux::testing
