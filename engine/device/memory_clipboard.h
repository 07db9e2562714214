#pragma once
// The clipboard of tests and headless runs: the text is kept in memory,
// and the writes are counted, so a test can tell a copy of the same text
// from no copy at all.

#include <string>
#include <string_view>

#include "engine/device/clipboard.h"

namespace wardlux::engine {

class MemoryClipboard final : public Clipboard {
 public:
  void SetText(std::string_view text) override {
    text_ = text;
    ++writes_;
  }
  std::string GetText() const override { return text_; }
  int Writes() const { return writes_; }

 private:
  std::string text_;
  int writes_ = 0;
};

}  // namespace wardlux::engine
