#pragma once
// The command line of the wardlux program.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::program {

struct Options {
  std::string dataDir;     // --data-dir DIR
  std::string devicePath;  // --device FILE
  // --settings FILE, in the order given: each read over the ones before.
  std::vector<std::string> settingsPaths;
  std::string assetsDir;    // --assets DIR: where config/ and assets/ are
  std::string picturesDir;  // --pictures-dir DIR: the gallery's pictures folder
  // Not a flag: the interface pictures painted at build time, if the
  // program was built with them (empty: paint them at the start).
  std::string paintedArtPath;
  bool headless = false;          // --headless
  std::string scriptPath;         // --script FILE
  std::string outputDir;          // --output DIR: where scripts write screenshots and dumps
  std::optional<long> frames;     // --frames N: stop after N frames
  std::optional<double> seconds;  // --seconds S: stop after S seconds on the frame clock
  bool fast = false;              // --fast: a fixed 1/60 s per frame, not paced to real time
  std::optional<unsigned> seed;   // --seed N: seed of the random source
  bool help = false;              // --help
};

engine::Result<Options> ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace wardlux::program
