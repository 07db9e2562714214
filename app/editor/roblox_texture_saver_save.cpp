// Saving the design: the bake of the parts' last materials, its PNG in the
// data directory, and the toast that tells the user how it went.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/part_shader_properties.h"
#include "app/editor/roblox_texture_saver.h"
#include "app/editor/shirt_template_bake.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/png_encoder.h"
#include "platform/toasts/toasts.h"

namespace wardlux::app {

namespace {

// The pointer is borrowed from the material, which must keep its texture until the bake is done.
// Null, for a part with no material or no fill, makes the bake leave that part as in the template.
const engine::Texture* FillOf(const engine::MaterialPtr& material) {
  return material ? material->GetTexture(part_shader::kOverlayTex).get() : nullptr;
}

}  // namespace

void RobloxTextureSaver::SaveRobloxShirtTemplate() {
  // May be null; the outcome then goes to the log alone.
  platform::Toasts* toasts = GetRuntime().Services().Find<platform::Toasts>();
  auto fail = [&](const std::string& reason) {
    GetLog().Error("The Roblox template could not be saved: " + reason);
    if (toasts)
      toasts->Show(std::string(kSaveFailedToast));
  };
  if (!robloxTemplate || !maskTexture) {
    fail("the editor has no template or no mask");
    return;
  }
  if (dataDirectory.empty()) {
    fail("the editor has no data directory");
    return;
  }
  // The order must follow the values of BodyPart, because the bake picks each fill by using the
  // part as an index.
  const PartFills fills{FillOf(torsoMaterial), FillOf(leftArmMaterial), FillOf(rightArmMaterial)};
  // The bake paints a copy of the template, so robloxTemplate stays blank for the next save.
  engine::Result<engine::TexturePtr> baked =
      BakeShirtTemplate(*robloxTemplate, *maskTexture, fills);
  if (!baked) {
    fail(baked.ErrorMessage());
    return;
  }
  engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(**baked);
  if (!png) {
    fail(png.ErrorMessage());
    return;
  }
  // The path is first touched once the whole PNG is in memory, so a failed bake or encoding leaves
  // an earlier saved file as it was.
  const std::filesystem::path path = SavedTemplatePath();
  if (engine::Status written = engine::WriteFileAtomically(path, *png); !written) {
    fail(written.ErrorMessage());
    return;
  }
  GetLog().Info("Saved Roblox template to: " + path.string());
  if (toasts)
    toasts->Show(std::string(kSavedToast));
}

}  // namespace wardlux::app
