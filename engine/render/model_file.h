#pragma once
// Model files: a model (model.h) as JSON text, written by our asset tool and
// read by the scenes that show the editor's avatars.
//
//   {"format": "wardlux-model", "version": 1,
//    "parts": [{"name": "Torso", "position": [0, 3, 0],
//               "collider": {"center": [0, 0, 0], "size": [2, 2, 1]},
//               "positions": [x, y, z, ...], "normals": [x, y, z, ...],
//               "uvs": [u, v, ...], "indices": [a, b, c, ...]}, ...]}
//
// Every member is required. Positions and normals are three numbers a
// vertex, uvs two (v counted from the bottom row of a texture, as the
// renderer samples it), indices three a triangle, wound as mesh.h says.
// Normals have unit length. Part names are unique and not empty.
//
// A file that breaks any of this, holds a member not listed here (a
// misspelt member would otherwise be lost without a word), or is larger
// than the limits below is refused with a message that names the member,
// such as `parts[2].indices[7]: 30 is past the part's 24 vertices`.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/render/model.h"

namespace wardlux::engine {

inline constexpr std::string_view kModelFormat = "wardlux-model";
inline constexpr std::int32_t kModelVersion = 1;

// Far above the avatars (six boxes of 24 vertices), low enough that a
// damaged or hostile file cannot make the app hold gigabytes.
inline constexpr std::size_t kMaxModelFileBytes = 8u << 20;
inline constexpr std::size_t kMaxModelParts = 64;
inline constexpr std::size_t kMaxPartVertices = 65536;
inline constexpr std::size_t kMaxPartTriangles = 131072;

Result<Model> ParseModel(std::string_view text);
// The file's errors start with its path.
Result<Model> LoadModelFile(const std::filesystem::path& path);

// The text ParseModel reads back into the same model: one line a part, so
// that a change to a committed model shows as a change to its parts. A
// part without a mesh is written with empty arrays, which reading refuses.
std::string WriteModel(const Model& model);

}  // namespace wardlux::engine
