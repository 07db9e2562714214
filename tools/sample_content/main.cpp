// wardlux-make-sample-content: writes the sample content into a folder,
// normally the repository's content/.

#include <cstdio>
#include <string>

#include "tools/sample_content/sample_content.h"

// Reads the command line into a folder and options, then leaves all the work to
// WriteSampleContent. It returns 0 on success or after printing help, 2 for wrong arguments and 1
// when writing fails.
int main(int argc, char** argv) {
  wardlux::tools::SampleContentOptions options;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // The extra ++i consumes the host name. As the last argument the option has no value, so it
    // falls through to the error branch, its leading dash keeping it from being taken as the
    // folder.
    if (argument == "--primary-host" && i + 1 < argc) {
      options.primaryHost = argv[++i];
    } else if (argument == "--help" || argument == "-h") {
      std::puts(
          "Usage: wardlux-make-sample-content [--primary-host NAME] FOLDER\n"
          "Writes the sample feeds, icons, reward catalog and pictures into FOLDER,\n"
          "replacing an earlier output there. URLs name NAME (content.wardlux.com).");
      // Help ends the run at once, even when a folder was already given.
      return 0;
    } else if (folder.empty() && !argument.empty() && argument[0] != '-') {
      folder = argument;
    } else {
      std::fprintf(stderr, "wardlux-make-sample-content: unexpected argument %s\n", argv[i]);
      return 2;
    }
  }
  if (folder.empty()) {
    std::fputs("wardlux-make-sample-content: name the folder to write (see --help)\n", stderr);
    return 2;
  }
  if (wardlux::engine::Status status = wardlux::tools::WriteSampleContent(folder, options);
      !status) {
    std::fprintf(stderr, "wardlux-make-sample-content: %s\n", status.ErrorMessage().c_str());
    return 1;
  }
  return 0;
}
