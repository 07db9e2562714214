#include "tests/support/read_faults.h"

#include <sys/resource.h>

#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/log_sinks.h"

namespace wardlux::testing {

const std::vector<ReadFault>& ReadFaults() {
  static const std::vector<ReadFault> faults = {
      {"AFolderInItsPlace",
       [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }, nullptr},
      {"AnInputOutputError",
       [](const std::filesystem::path& path) {
         std::filesystem::create_symlink("/proc/self/mem", path);
       },
       nullptr},
      {"TooManyOpenFiles", [](const std::filesystem::path& path) { std::ofstream(path) << "{}"; },
       [](const std::function<void()>& read) { WithoutFreeFileDescriptors(read); }},
  };
  return faults;
}

std::vector<ReadFault> PlacedReadFaults() {
  std::vector<ReadFault> placed;
  for (const ReadFault& fault : ReadFaults()) {
    if (!fault.around)
      placed.push_back(fault);
  }
  return placed;
}

void PrintTo(const ReadFault& fault, std::ostream* out) {
  *out << fault.name;
}

void WithoutFreeFileDescriptors(const std::function<void()>& work) {
  // UndefinedBehaviorSanitizer checks the first virtual call it meets on a
  // type by probing memory through a pipe, which fails with no descriptor
  // left and reads as an invalid object. A line through a capture sink
  // beforehand leaves that check to its cache for the log lines `work`
  // writes.
  {
    engine::Log scratch;
    scratch.AddSink(std::make_shared<engine::CaptureLogSink>());
    scratch.Write(engine::LogLevel::kError, "before the descriptors run out");
  }
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlimit none = before;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_NOFILE, &none);
  work();
  setrlimit(RLIMIT_NOFILE, &before);
}

}  // namespace wardlux::testing
