#pragma once
// Runs a write with the process's file size limit lowered, so that the
// write stops part of the way through, as it would on a full disk. SIGXFSZ
// is ignored meanwhile, so the write fails with an error instead of ending
// the process; the limit and the signal's handling are restored afterwards.

#include <cstdint>
#include <functional>

namespace wardlux::testing {

void WithFileSizeLimit(std::uint64_t bytes, const std::function<void()>& write);

}  // namespace wardlux::testing
