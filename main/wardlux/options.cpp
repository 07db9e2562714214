/*
 * Turns the command line into an Options value and holds the help text that goes with it.
 * ParseOptions walks the arguments once from left to right and stops at the first one it cannot
 * accept, returning a message without the program's name or the usage text, which main prints
 * around it. Numbers go through a strict helper that takes the whole word or nothing. A new option
 * needs both a branch in ParseOptions and a line in UsageText, as nothing ties the two together.
 */
#include "main/wardlux/options.h"

#include <charconv>

namespace wardlux::program {

namespace {

// T is long, double or unsigned here, and its range is enforced by from_chars. Trailing characters
// make the parse fail, so "12x" is not read as 12.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string UsageText() {
  return "usage: wardlux [options]\n"
         "  --data-dir DIR     where favourites, preferences, pictures and the log are kept\n"
         "                     (default $XDG_DATA_HOME/wardlux or ~/.local/share/wardlux)\n"
         "  --device FILE      a device profile (JSON); default: an Android phone, 1080 x 2400\n"
         "  --settings FILE    a settings file (JSON) read over the bundled one and any\n"
         "                     --settings before it\n"
         "  --assets DIR       the folder holding config/ and assets/ (default: the source\n"
         "                     folder the program was built from)\n"
         "  --pictures-dir DIR the folder that stands for the phone's gallery (default: the\n"
         "                     XDG pictures folder, or ~/Pictures)\n"
         "  --headless         run without a window\n"
         "  --script FILE      run the automation steps of FILE between frames\n"
         "  --output DIR       where a script's screenshots and dumps go (default: the current\n"
         "                     folder)\n"
         "  --frames N         stop after N frames\n"
         "  --seconds S        stop after S seconds on the frame clock\n"
         "  --fast             advance the frame clock by 1/60 s a frame without waiting\n"
         "  --seed N           seed the random source\n"
         "  --help             show this text\n";
}

// The arguments must not include the program's own name. Given twice, an option keeps its last
// value, except --settings, which collects. --help does not end the walk, so an unknown option
// after it is still an error.
engine::Result<Options> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument and moves i onto it, so the loop does not read it as an option. It
    // is taken whatever it looks like: in "--output --fast" the folder is "--fast".
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= arguments.size())
        return false;
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--fast") {
      options.fast = true;
    } else if (argument == "--data-dir") {
      if (!value(options.dataDir))
        return engine::Error{"--data-dir needs a folder"};
    } else if (argument == "--device") {
      if (!value(options.devicePath))
        return engine::Error{"--device needs a file"};
    } else if (argument == "--settings") {
      if (!value(text))
        return engine::Error{"--settings needs a file"};
      // The order is kept because later files are read over earlier ones.
      options.settingsPaths.push_back(text);
    } else if (argument == "--assets") {
      if (!value(options.assetsDir))
        return engine::Error{"--assets needs a folder"};
    } else if (argument == "--pictures-dir") {
      if (!value(options.picturesDir))
        return engine::Error{"--pictures-dir needs a folder"};
    } else if (argument == "--script") {
      if (!value(options.scriptPath))
        return engine::Error{"--script needs a file"};
    } else if (argument == "--output") {
      if (!value(options.outputDir))
        return engine::Error{"--output needs a folder"};
    } else if (argument == "--frames") {
      long frames = 0;
      // The order matters: text is filled by value before it is parsed, and frames is compared
      // only after a successful parse. Zero is accepted.
      if (!value(text) || !ParseNumber(text, frames) || frames < 0) {
        return engine::Error{"--frames needs a whole number of frames"};
      }
      options.frames = frames;
    } else if (argument == "--seconds") {
      double seconds = 0;
      if (!value(text) || !ParseNumber(text, seconds) || seconds < 0) {
        return engine::Error{"--seconds needs a number of seconds"};
      }
      options.seconds = seconds;
    } else if (argument == "--seed") {
      unsigned seed = 0;
      // No test for negative numbers is needed, because from_chars accepts no minus sign for an
      // unsigned type.
      if (!value(text) || !ParseNumber(text, seed))
        return engine::Error{"--seed needs a whole number"};
      options.seed = seed;
    } else {
      return engine::Error{"unknown option \"" + argument + "\""};
    }
  }
  return options;
}

}  // namespace wardlux::program
