#pragma once
// Checks a shader's row function, written for speed, against its
// per-pixel function: over rows of fragments laid out as a rasterizer hands
// them over (texture coordinates stepping across and beyond the surface,
// normals that stay the same for a run of pixels, as on a flat face, then
// change, and change back) both must give every fragment the same colour.
// Needs wardlux_engine_render.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace wardlux::testing {

inline std::vector<engine::FragmentInput> FragmentRowCases() {
  const engine::Vector3 normals[] = {{0, 0, -1}, {0.6f, 0, -0.8f},        {0, 0, -1},
                                     {0, 1, 0},  {-0.48f, -0.6f, -0.64f}, {0, 0, 0}};
  std::vector<engine::FragmentInput> inputs;
  for (int i = 0; i < 240; ++i) {
    engine::FragmentInput in;
    // Across the surface and a little past both of its edges.
    in.uv = {-0.1f + 1.2f * static_cast<float>(i % 40) / 39.0f,
             -0.05f + 1.1f * static_cast<float>(i / 40) / 5.0f + 0.003f * static_cast<float>(i)};
    in.normal = normals[(i / 7) % 6];
    in.worldPosition = {static_cast<float>(i), 0, 1};
    inputs.push_back(in);
  }
  return inputs;
}

inline void ExpectRowMatchesPixels(const engine::Shader& shader,
                                   const engine::ShaderProperties& properties,
                                   const std::string& label) {
  const std::vector<engine::FragmentInput> inputs = FragmentRowCases();
  // In two calls, so a row function that keeps anything from one row to
  // the next is caught using it.
  std::vector<engine::Color> row(inputs.size());
  const int half = static_cast<int>(inputs.size() / 2);
  shader.FragmentRow()(inputs.data(), half, properties, row.data());
  shader.FragmentRow()(inputs.data() + half, static_cast<int>(inputs.size()) - half, properties,
                       row.data() + half);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const engine::Color alone = shader.Fragment()(inputs[i], properties);
    EXPECT_TRUE(row[i].r == alone.r && row[i].g == alone.g && row[i].b == alone.b &&
                row[i].a == alone.a)
        << label << ", fragment " << i << ": the row gives (" << row[i].r << ", " << row[i].g
        << ", " << row[i].b << ", " << row[i].a << "), the pixel alone (" << alone.r << ", "
        << alone.g << ", " << alone.b << ", " << alone.a << ")";
  }
}

}  // namespace wardlux::testing
