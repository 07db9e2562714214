/*
 * Describes what a start of the server was asked for: the options handed to the content server
 * itself, and beside them the settings that concern the program around it.
 */
#pragma once
// Command line of wardlux-content-server.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/content_server_options.h"

namespace wardlux::program {

enum class RequestEcho { kQuiet, kPrintEachRequest };

struct ServerCommandLine {
  tools::ContentServerOptions server;
  std::filesystem::path rulesFile;
  std::filesystem::path settingsFile;
  RequestEcho echo = RequestEcho::kQuiet;
  // Set by --help or -h; the other arguments are still parsed.
  bool helpAsked = false;
};

// `arguments` without the program name.
engine::Result<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& arguments);

std::string ServerUsage();

}  // namespace wardlux::program
