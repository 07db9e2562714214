// Option parsing by hand: the option set is small and fixed, and a parser
// library would be one more dependency for it.

#include "main/wardlux_content_server/server_command_line.h"

#include <charconv>
#include <cstdlib>

namespace wardlux::program {
namespace {

// Picks the state folder from the environment, first match wins. With HOME=/home/u and no
// XDG_STATE_HOME it gives /home/u/.local/state/wardlux/content-server. The last resort is
// relative, so it depends on the working directory the server is started from.
std::filesystem::path DefaultStateDir() {
  // A variable set to the empty string counts as unset; joining onto an empty path would otherwise
  // give the relative path wardlux/content-server.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state != '\0') {
    return std::filesystem::path(state) / "wardlux" / "content-server";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "state" / "wardlux" / "content-server";
  }
  return ".wardlux-content-server";
}

// Accepts decimal digits only, with nothing before or after them: from_chars skips no leading
// space and takes no plus sign. 0 is valid and means any free port.
engine::Result<int> ParsePort(const std::string& option, const std::string& text) {
  int port = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // Each test catches a different input: "" and "99999999999" set the error code, "80x" stops
  // before the end of the text, "-1" and "70000" parse as integers but fall outside the range.
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
    return engine::Error{option + " wants a port number from 0 to 65535, not \"" + text + "\""};
  }
  return port;
}

}  // namespace

// The defaults are spelled out in the text, not read from the options, so a change to
// DefaultStateDir() or to the content folder set in ParseServerCommandLine() has to be repeated
// here, as does a new option.
std::string ServerUsage() {
  return R"(Usage: wardlux-content-server [options]

Serves a content folder over HTTPS on 127.0.0.1 for the primary and the
fallback content host names, each on its own port, with its own local CA.
Prints the CA file and the connect-to mappings a client needs, then "ready",
and runs until interrupted (SIGINT or SIGTERM).

  --content DIR          folder to serve (default: ./content)
  --state DIR            keeps the CA and server certificate between starts
                         (default: $XDG_STATE_HOME/wardlux/content-server)
  --primary-host NAME    primary host name (default: content.wardlux.com)
  --fallback-host NAME   fallback host name (default: content.wardlux.net)
  --primary-port N       port of the primary host (default 0: any free port)
  --fallback-port N      port of the fallback host (default 0)
  --admin-port N         port of the admin endpoint (default 0)
  --no-admin             open no admin endpoint
  --http                 plain HTTP instead of HTTPS
  --rules FILE           fault rules to start with (JSON, below)
  --print-settings FILE  also write the endpoints as JSON that the app reads
                         with --settings as it is (caFile, hostMappings)
  --log-requests         print a line per request
  --help                 this text

Fault rules (--rules FILE, or PUT /rules on the admin endpoint) are a JSON
object {"rules": [RULE, ...]}, or the bare array. For each request the first
rule that matches it and has uses left decides the answer; without one the
file is served. A RULE has these members, all optional; any other member is
an error:

  "host"            "any" (default), "primary" or "fallback"
  "path"            glob over the request path, e.g. "/apps/*/feeds/*";
                    default "*"
  "times"           applies to the first N matching requests; 0 (default)
                    to all of them
  "delayMs"         milliseconds to wait before anything else; default 0
  "action"          "serve" (default): the file as usual
                    "status": "status" (default 500) with "body" (default
                      empty) of "contentType" (default text/plain) instead,
                      and a Location header when "location" is given
                      (for redirects)
                    "close": no answer, the connection is shut
                    "truncate": the file's whole Content-Length, then only
                      "sendBytes" bytes (default half the file)
                    "chunked": chunked transfer, "chunkBytes" each
                      (default 1024)
                    "slow": the file at "bytesPerSecond" (default 1024)
                    "stall": the file's whole Content-Length, "sendBytes"
                      bytes (default half the file), then nothing until
                      the client gives up
  "uses"            written by GET /rules; ignored when read

  {"rules": [{"host": "primary", "path": "*.json", "delayMs": 4000},
             {"host": "fallback", "action": "status", "status": 503}]}
)";
}

// Walks the arguments once, from left to right, and stops at the first error. A repeated option
// overwrites its earlier value, so the last one wins. Paths and host names are stored as given;
// whether a folder or file exists is not looked at here.
engine::Result<ServerCommandLine> ParseServerCommandLine(
    const std::vector<std::string>& arguments) {
  ServerCommandLine line;
  // Set before the loop so that the options only have to overwrite them; the folder is relative to
  // the working directory.
  line.server.contentDir = "content";
  line.server.stateDir = DefaultStateDir();
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Refers to the element itself, not to the index, so it still names the option in error
    // messages after value() has moved i on.
    const std::string& option = arguments[i];
    // Takes the next argument and moves i onto it, so the loop's own ++i then steps past it. For
    // "--primary-port 8443 --http", i goes from 0 to 1 inside this call and the next round starts
    // at 2 with "--http". The value is taken whatever it looks like: "--content --http" names a
    // folder called "--http".
    auto value = [&]() -> engine::Result<std::string> {
      if (i + 1 >= arguments.size()) {
        return engine::Error{option + " needs a value"};
      }
      return arguments[++i];
    };
    // The target is written only after the text has parsed, so a bad port leaves the earlier value
    // in place.
    auto port = [&](int& target) -> engine::Status {
      auto text = value();
      if (!text) {
        return text.GetError();
      }
      auto parsed = ParsePort(option, *text);
      if (!parsed) {
        return parsed.GetError();
      }
      target = *parsed;
      return engine::Status::Success();
    };
    auto path = [&](std::filesystem::path& target) -> engine::Status {
      auto text = value();
      if (!text) {
        return text.GetError();
      }
      target = *text;
      return engine::Status::Success();
    };
    auto text = [&](std::string& target) -> engine::Status {
      auto given = value();
      if (!given) {
        return given.GetError();
      }
      target = *given;
      return engine::Status::Success();
    };

    // Options without a value leave this untouched, which the check after the chain takes as
    // success.
    engine::Status status;
    if (option == "--help" || option == "-h") {
      // Parsing goes on after the help flag, so a bad option later in the list still makes the
      // whole call fail instead of returning helpAsked.
      line.helpAsked = true;
    } else if (option == "--content") {
      status = path(line.server.contentDir);
    } else if (option == "--state") {
      status = path(line.server.stateDir);
    } else if (option == "--primary-host") {
      status = text(line.server.primaryHost);
    } else if (option == "--fallback-host") {
      status = text(line.server.fallbackHost);
    } else if (option == "--primary-port") {
      status = port(line.server.primaryPort);
    } else if (option == "--fallback-port") {
      status = port(line.server.fallbackPort);
    } else if (option == "--admin-port") {
      status = port(line.server.adminPort);
    } else if (option == "--no-admin") {
      line.server.admin = tools::AdminEndpointMode::kDisabled;
    } else if (option == "--http") {
      line.server.transport = tools::Transport::kHttp;
    } else if (option == "--rules") {
      status = path(line.rulesFile);
    } else if (option == "--print-settings") {
      status = path(line.settingsFile);
    } else if (option == "--log-requests") {
      line.echo = RequestEcho::kPrintEachRequest;
    } else {
      status = engine::Error{"unknown option " + option + " (see --help)"};
    }
    if (!status) {
      return status.GetError();
    }
  }
  return line;
}

}  // namespace wardlux::program
