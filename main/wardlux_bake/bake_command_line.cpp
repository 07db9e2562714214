// Option parsing by hand, as the other programs do: a few fixed options.

#include "main/wardlux_bake/bake_command_line.h"

namespace wardlux::program {

std::string BakeUsage() {
  return R"(Usage: wardlux-bake [options] DESIGN.json OUT.png

Bakes a shirt design into a 585 x 559 Roblox shirt template, as the app's
editor saves it, and writes it as an RGBA PNG. Nothing is written when the
design or any picture it needs cannot be used.

A design is a JSON object with the optional members "torso", "leftArm" and
"rightArm", each a colour "#rrggbb" or a picture
{"texture": FILE, "wrap": "repeat" | "clamp"} (FILE relative to the
design's folder; wrap defaults to "repeat"). {} bakes the blank template.

  --template FILE   the blank template (default: assets/editor/template.png)
  --mask FILE       its mask, red above one half where parts are painted
                    (default: assets/editor/template_mask.png)
  --assets DIR      the folder holding assets/ (default: the source tree)
  --help            this text

Exit status: 0 when the picture was written, 1 when the design or a picture
cannot be used or the picture cannot be written, 2 for a bad command line.
)";
}

// Options and file names may come in any order, and an option given twice keeps its last value.
// The whole list is read before help is answered, so an unknown option is an error even beside
// --help.
engine::Result<BakeCommandLine> ParseBakeCommandLine(const std::vector<std::string>& arguments) {
  BakeCommandLine line;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the argument after the option and moves `i` onto it, so the loop does not read it
    // again as an option or a file. The value may itself start with a dash: "--mask -m.png" names
    // the file -m.png.
    auto value = [&](std::filesystem::path& out, const char* what) -> engine::Status {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty())
        return engine::Error{argument + " needs " + what};
      out = arguments[++i];
      return engine::Status::Success();
    };
    engine::Status status = engine::Status::Success();
    if (argument == "--help" || argument == "-h") {
      line.helpAsked = true;
    } else if (argument == "--template") {
      status = value(line.shirtTemplate, "a picture file");
    } else if (argument == "--mask") {
      status = value(line.mask, "a picture file");
    } else if (argument == "--assets") {
      // A lone "-" counts as a file name, as does an empty argument, which is refused further
      // down. A design or output whose name starts with a dash has to be given as ./-name.
      status = value(line.assetsDir, "a folder");
    } else if (argument.size() > 1 && argument[0] == '-') {
      return engine::Error{"unknown option " + argument};
    } else {
      files.push_back(argument);
    }
    if (!status)
      return status.GetError();
  }
  // Comes before the count of files, so that --help works alone.
  if (line.helpAsked)
    return line;
  if (files.size() != 2) {
    return engine::Error{
        "wants a design and the picture to write: wardlux-bake DESIGN.json "
        "OUT.png"};
  }
  if (files[0].empty() || files[1].empty())
    return engine::Error{"a file name may not be empty"};
  line.design = files[0];
  line.output = files[1];
  return line;
}

// A given --template is not looked up under --assets. Without it, --assets /data leads to
// /data/assets/editor/template.png.
std::filesystem::path TemplateToRead(const BakeCommandLine& line,
                                     const std::filesystem::path& defaultAssets) {
  if (!line.shirtTemplate.empty())
    return line.shirtTemplate;
  return (line.assetsDir.empty() ? defaultAssets : line.assetsDir) / kBundledTemplate;
}

// Chosen independently of the template, so --mask alone is used with the bundled template.
std::filesystem::path MaskToRead(const BakeCommandLine& line,
                                 const std::filesystem::path& defaultAssets) {
  if (!line.mask.empty())
    return line.mask;
  return (line.assetsDir.empty() ? defaultAssets : line.assetsDir) / kBundledMask;
}

}  // namespace wardlux::program
