// The app's sounds: each has the length and level it was designed for,
// starts and ends without a click (the music loop joins end to start), the
// recipes are deterministic, and the committed files are what the recipes
// make now, so a changed recipe cannot ship with stale files.

#include "tools/sounds/app_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace wardlux::testing {
namespace {

struct SoundCase {
  const char* name;
  engine::Result<std::shared_ptr<engine::AudioClip>> (*make)();
  int sampleRate;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}

int LargestStep(std::span<const std::int16_t> samples) {
  int largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

std::filesystem::path SoundsFolder() {
  const char* root = std::getenv("WARDLUX_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "assets" / "sounds";
}

class AppSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AppSound, HasItsDesignedShapeAndLevel) {
  const SoundCase& c = GetParam();
  engine::Result<std::shared_ptr<engine::AudioClip>> clip = c.make();
  ASSERT_TRUE(clip) << clip.ErrorMessage();
  EXPECT_EQ((*clip)->Name(), c.name);
  EXPECT_EQ((*clip)->Channels(), 1);
  EXPECT_EQ((*clip)->SampleRate(), c.sampleRate);
  EXPECT_GE((*clip)->DurationSeconds(), c.minSeconds);
  EXPECT_LE((*clip)->DurationSeconds(), c.maxSeconds);

  std::span<const std::int16_t> samples = (*clip)->Samples();
  int peak = 0;
  for (std::int16_t sample : samples)
    peak = std::max(peak, std::abs(int{sample}));
  // Audible, with headroom left for the mixer to add music and effects.
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 26000);

  if (c.loops) {
    // The step from the last sample back to the first is no larger than
    // the steps inside the loop: there is no seam to hear.
    int seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, LargestStep(samples));
  } else {
    EXPECT_EQ(samples.back(), 0);
    EXPECT_LT(std::abs(int{samples.front()}), 200);
  }
}

TEST_P(AppSound, IsTheSameEveryTime) {
  auto first = GetParam().make();
  auto second = GetParam().make();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(std::ranges::equal((*first)->Samples(), (*second)->Samples()));
}

TEST_P(AppSound, MatchesTheCommittedFile) {
  const SoundCase& c = GetParam();
  std::filesystem::path file = SoundsFolder() / (std::string(c.name) + ".wav");
  engine::Result<std::shared_ptr<engine::AudioClip>> committed = engine::AudioClip::LoadWav(file);
  ASSERT_TRUE(committed) << committed.ErrorMessage() << " (run wardlux-make-sounds)";
  engine::Result<std::shared_ptr<engine::AudioClip>> made = c.make();
  ASSERT_TRUE(made);
  ASSERT_EQ((*committed)->Samples().size(), (*made)->Samples().size());
  ASSERT_EQ((*committed)->SampleRate(), (*made)->SampleRate());
  // A last-bit difference is allowed: another maths library may round a
  // sine differently.
  int largest = 0;
  for (std::size_t i = 0; i < (*made)->Samples().size(); ++i) {
    largest = std::max(largest, std::abs((*committed)->Samples()[i] - (*made)->Samples()[i]));
  }
  EXPECT_LE(largest, 1) << file << " is out of date: run wardlux-make-sounds";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, AppSound,
    ::testing::Values(SoundCase{"click", &tools::MakeClickSound, 44100, 0.030, 0.050, false},
                      SoundCase{"mult", &tools::MakeMultSound, 44100, 0.200, 0.300, false},
                      SoundCase{"shutter", &tools::MakeShutterSound, 44100, 0.150, 0.250, false},
                      SoundCase{"music", &tools::MakeMusicLoop, 22050, 4.0, 8.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppSounds, TheCommittedFilesStaySmall) {
  std::uintmax_t total = 0;
  for (const char* name : {"click", "mult", "shutter", "music"}) {
    total += std::filesystem::file_size(SoundsFolder() / (std::string(name) + ".wav"));
  }
  EXPECT_LE(total, 400u * 1024u);
}

}  // namespace
}  // namespace wardlux::testing
