#pragma once
// Which triangles the rasterizer skips: those facing away (the default, for
// closed models), those facing the viewer, or none.

namespace wardlux::engine {

enum class CullMode { kBack, kFront, kOff };

}  // namespace wardlux::engine
