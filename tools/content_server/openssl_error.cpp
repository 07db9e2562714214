// Formats and clears the OpenSSL error queue.

#include "tools/content_server/openssl_error.h"

#include <string>

#include <openssl/err.h>

namespace wardlux::tools {

// Builds the message by popping this thread's OpenSSL error queue, oldest first, until it yields
// 0: two reasons give "what: first; second", an empty queue just `what`.
engine::Error OpenSslError(std::string_view what) {
  std::string message(what);
  bool first = true;
  while (unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    message += first ? ": " : "; ";
    message += buffer;
    first = false;
  }
  return engine::Error{message};
}

}  // namespace wardlux::tools
