#pragma once
// The wardlux program after its command line is read: it picks the front
// end (the window, or headless when asked or when there is no display),
// starts the app, runs frames (paced to real time, or as fast as possible
// with --fast but paced while a download is in flight) with the automation
// script between them, and stops when the window closes, the script ends, a
// --frames or --seconds limit is reached or `stopRequested` says so (SIGINT,
// SIGTERM). Every stop is a clean exit: the scenes close and the preferences
// are saved.
//
// Exit status: 0 for a normal stop, 1 when the app cannot start (a bad
// device profile, settings file or data directory), 2 for a script that
// cannot be read or fails.

#include <filesystem>
#include <functional>

#include "main/wardlux/options.h"

namespace wardlux::program {

inline constexpr int kExitOk = 0;
inline constexpr int kExitStartFailed = 1;
inline constexpr int kExitUsage = 2;

int RunApp(const Options& options, const std::filesystem::path& assetRoot,
           const std::function<bool()>& stopRequested);

}  // namespace wardlux::program
