#pragma once
// Ways for a file to be there and yet not readable, made for real rather
// than faked: a folder in the file's place, a file whose reads fail with an
// I/O error (a link to /proc/self/mem, whose first page is never mapped),
// and a process out of file descriptors. Permission bits are left out:
// tests may run as root, whom they do not stop.

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

namespace wardlux::testing {

struct ReadFault {
  const char* name;
  // Puts something that cannot be read at `path`.
  std::function<void(const std::filesystem::path& path)> place;
  // Runs `read` with the fault in force; none when placing it is enough.
  // Keep what runs inside small: no other file can be opened meanwhile.
  std::function<void(const std::function<void()>& read)> around;
};

const std::vector<ReadFault>& ReadFaults();
// The faults that need nothing but their placing, for tests that do more
// than read while the fault is in force.
std::vector<ReadFault> PlacedReadFaults();
void PrintTo(const ReadFault& fault, std::ostream* out);

// Runs `work` with the process unable to open any file descriptor.
void WithoutFreeFileDescriptors(const std::function<void()>& work);

}  // namespace wardlux::testing
