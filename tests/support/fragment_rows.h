#pragma once
// Checks a shader's row function, written for speed, against its
// per-pixel function: over rows of fragments laid out as a rasterizer hands
// them over both must give every fragment the same colour. A row's texture
// coordinates run along a straight line across the surface, spaced as a
// perspective spaces them, inside the surface, across its edges and beyond
// them; its normals stay the same for a run of pixels, as on a flat face,
// then change, and change back. Needs wardlux_engine_render.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace wardlux::testing {

inline std::vector<std::vector<engine::FragmentInput>> FragmentRowCases() {
  const engine::Vector3 normals[] = {{0, 0, -1}, {0.6f, 0, -0.8f},        {0, 0, -1},
                                     {0, 1, 0},  {-0.48f, -0.6f, -0.64f}, {0, 0, 0}};
  struct Line {
    engine::Vector2 from, to;
  };
  const Line lines[] = {
      {{-0.1f, -0.05f}, {1.1f, 1.05f}},       {{0.05f, 0.1f}, {0.45f, 0.7f}},
      {{0.55f, 0.1f}, {0.95f, 0.9f}},         {{0.3f, 0.9f}, {0.2f, 0.1f}},
      {{0.02f, 0.5f}, {0.98f, 0.5f}},         {{0.6f, 0.6f}, {0.61f, 0.62f}},
      {{0.4f, 0.5f}, {0.9f, 0.5f}},           {{0.97f, 0.2f}, {1.3f, 0.3f}},
      {{0.05f, 0.84375f}, {0.45f, 0.84375f}},
  };
  std::vector<std::vector<engine::FragmentInput>> rows;
  int at = 0;
  for (const Line& line : lines) {
    for (float depthRatio : {1.0f, 4.0f}) {
      std::vector<engine::FragmentInput> row;
      for (int i = 0; i < 30; ++i, ++at) {
        // The far end `depthRatio` times as far as the near one.
        const float s = static_cast<float>(i) / 29.0f;
        const float t = s / (s + (1 - s) * depthRatio);
        engine::FragmentInput in;
        in.uv = line.from + (line.to - line.from) * t;
        in.normal = normals[(at / 7) % 6];
        in.worldPosition = {static_cast<float>(at), 0, 1};
        row.push_back(in);
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

inline void ExpectRowMatchesPixels(const engine::Shader& shader,
                                   const engine::ShaderProperties& properties,
                                   const std::string& label) {
  int rowNumber = 0;
  for (const std::vector<engine::FragmentInput>& inputs : FragmentRowCases()) {
    // Row by row in turn, so a row function that keeps anything from one
    // row to the next is caught using it.
    std::vector<engine::Color> row(inputs.size());
    shader.FragmentRow()(inputs.data(), static_cast<int>(inputs.size()), properties, row.data());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const engine::Color alone = shader.Fragment()(inputs[i], properties);
      EXPECT_TRUE(row[i].r == alone.r && row[i].g == alone.g && row[i].b == alone.b &&
                  row[i].a == alone.a)
          << label << ", row " << rowNumber << ", fragment " << i << ": the row gives (" << row[i].r
          << ", " << row[i].g << ", " << row[i].b << ", " << row[i].a << "), the pixel alone ("
          << alone.r << ", " << alone.g << ", " << alone.b << ", " << alone.a << ")";
    }
    ++rowNumber;
  }
}

}  // namespace wardlux::testing
