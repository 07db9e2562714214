#include "tests/support/read_faults.h"

#include <sys/resource.h>

#include <fstream>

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
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlimit none = before;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_NOFILE, &none);
  work();
  setrlimit(RLIMIT_NOFILE, &before);
}

}  // namespace wardlux::testing
