#pragma once
// The desktop's clipboard through SDL, for the window front end. SDL's
// video subsystem must be up while it is used, and it is used on the main
// thread only, as the desktop's clipboard protocols want.

#include "engine/device/clipboard.h"

namespace wardlux::platform {

class SdlClipboard final : public engine::Clipboard {
 public:
  void SetText(std::string_view text) override;
  std::string GetText() const override;
};

}  // namespace wardlux::platform
