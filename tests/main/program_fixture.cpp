/*
 * Starts a program with posix_spawn in a filtered environment, sends its output to files in the
 * test's folder and turns its end into a single number. Settings and scripts have to be written
 * before the start, because Common only names their paths. Wait blocks until the child ends, and
 * reading its error output or dumps belongs after that, when they are complete. The output files
 * are emptied at each start, so a second child wipes what the first one wrote.
 */
#include "tests/main/program_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/json/json.h"

// POSIX leaves it to the program to declare this null-terminated array.
extern char** environ;

namespace wardlux::testing {

std::vector<std::string> ProgramFixture::Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    std::string variable(*entry);
    // The "=" is part of each prefix, so only the exact name matches: "DISPLAY=:0" is dropped, but
    // "DISPLAY_SIZE=1" is kept.
    if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
        variable.starts_with("SDL_VIDEODRIVER=") || variable.starts_with("SDL_AUDIODRIVER=")) {
      continue;
    }
    variables.push_back(variable);
  }
  // No sound card is needed or wanted in tests.
  variables.push_back("SDL_AUDIODRIVER=dummy");
  // Added after the filter, so a test can still give the child a DISPLAY of its own.
  variables.insert(variables.end(), extra.begin(), extra.end());
  return variables;
}

Child ProgramFixture::Spawn(std::vector<std::string> arguments,
                            const std::vector<std::string>& extraEnv, const ChildStart& start) {
  return SpawnProgram(WARDLUX_BINARY, std::move(arguments), extraEnv, start);
}

Child ProgramFixture::SpawnProgram(const std::string& program, std::vector<std::string> arguments,
                                   const std::vector<std::string>& extraEnv,
                                   const ChildStart& start) {
  // By convention argv[0] is the program. It has to go in before the pointers are collected, since
  // inserting moves the strings.
  arguments.insert(arguments.begin(), program);
  std::vector<std::string> environment = Environment(extraEnv);
  // These pointers lead into the strings of `arguments` and `environment`, so neither vector may
  // change until posix_spawn has returned.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = (dir / "stdout.txt").string();
  const std::string err = (dir / "stderr.txt").string();
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Signals this process ignores or blocks must not reach the child by
  // inheritance, unless the test asks for that.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec. With the default action restored, writing past
  // the size limit ends a child that does not handle SIGXFSZ itself.
  sigaddset(&defaults, SIGXFSZ);
  sigaddset(&defaults, SIGPIPE);
  sigset_t blocked;
  sigemptyset(&blocked);
  if (start.stopSignalsBlocked) {
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
  }
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &blocked);
  // Without these flags the two signal sets above would have no effect.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  // The child inherits the limit; this process writes nothing while it is
  // lowered.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  if (start.fileSizeLimit) {
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays, so this process may raise the soft one
    // again after the spawn.
    limited.rlim_cur = *start.fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  Child child;
  int spawned =
      posix_spawn(&child.pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  if (start.fileSizeLimit)
    setrlimit(RLIMIT_FSIZE, &before);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << program;
  return child;
}

int ProgramFixture::Wait(Child child) {
  int status = 0;
  if (waitpid(child.pid, &status, 0) != child.pid)
    return -1;
  // An exit with status 3 gives 3, and an end by SIGTERM, signal 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> ProgramFixture::Common() const {
  return {"--data-dir", (dir / "data").string(), "--settings", (dir / "settings.json").string(),
          "--output",   (dir / "out").string(),  "--fast"};
}

std::string ProgramFixture::Script(const std::string& name, std::string_view text) {
  EXPECT_TRUE(engine::WriteFileAtomically(dir / name, text).Ok());
  return (dir / name).string();
}

void ProgramFixture::WriteSettings(std::string_view json) {
  EXPECT_TRUE(engine::WriteFileAtomically(dir / "settings.json", json).Ok());
}

void ProgramFixture::StartContentServer() {
  auto started = LoopbackContentServer::Start();
  ASSERT_TRUE(started.Ok()) << started.ErrorMessage();
  server = std::move(*started);
  std::string mappings;
  // Builds the inside of a JSON array: two entries a and b become "a","b". The text is not
  // escaped, so an entry must not contain quotes or backslashes.
  for (const std::string& entry : server->ConnectTo())
    mappings += (mappings.empty() ? "\"" : ",\"") + entry + "\"";
  // This replaces the whole settings file, so a later WriteSettings call drops the CA file and
  // mappings unless it repeats them.
  WriteSettings("{\"caFile\":\"" + server->Server().CaFile().string() + "\",\"hostMappings\":[" +
                mappings + "]}");
}

std::string ProgramFixture::Stderr() {
  auto text = engine::ReadTextFile(dir / "stderr.txt");
  // A file that cannot be read gives the same empty string as a child that printed nothing.
  return text.Ok() ? *text : std::string();
}

engine::DumpRecord ProgramFixture::ReadDump(const std::string& name) {
  auto text = engine::ReadTextFile(dir / "out" / name);
  EXPECT_TRUE(text.Ok()) << (text.Ok() ? "" : text.ErrorMessage());
  // The failure is already recorded, so the test goes on with an empty dump.
  if (!text.Ok())
    return {};
  auto dump = engine::FromJson<engine::DumpRecord>(*text);
  EXPECT_TRUE(dump.Ok()) << (dump.Ok() ? "" : dump.ErrorMessage());
  return dump.Ok() ? *dump : engine::DumpRecord{};
}

// The result points into `dump`, so the dump must be kept in a variable for as long as the pointer
// is used. With duplicate paths the first object wins.
const engine::DumpObject* FindDumped(const engine::DumpRecord& dump, std::string_view path) {
  for (const engine::DumpObject& object : dump.objects) {
    if (object.path == path)
      return &object;
  }
  return nullptr;
}

}  // namespace wardlux::testing
