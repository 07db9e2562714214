#pragma once
// The system clipboard, as a runtime service. The window backend uses the
// desktop's clipboard; tests and headless runs keep the text in memory.

#include <string>
#include <string_view>

namespace wardlux::engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string GetText() const = 0;
};

}  // namespace wardlux::engine
