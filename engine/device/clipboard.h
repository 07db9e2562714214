#pragma once
// The system clipboard, as a runtime service. The window backend uses the
// desktop's clipboard; tests and headless runs keep the text in memory.

#include <string>
#include <string_view>

namespace wardlux {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string GetText() const = 0;
};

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

}  // namespace wardlux
