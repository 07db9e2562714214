#pragma once
// Frames as pictures: a copy of a framebuffer as a texture (bottom row
// first, straight alpha, as textures are) and a frame saved as a PNG file,
// written atomically so that a screenshot being replaced is never seen half
// written.

#include <filesystem>

#include "engine/core/result.h"
#include "engine/media/texture.h"
#include "engine/render/framebuffer.h"

namespace wardlux::engine {

Result<TexturePtr> FramebufferToTexture(const Framebuffer& framebuffer);
Status SaveFramebufferPng(const Framebuffer& framebuffer, const std::filesystem::path& path);

}  // namespace wardlux::engine
