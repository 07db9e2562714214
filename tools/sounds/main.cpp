// wardlux-make-sounds: writes the app's sounds as WAV files into a folder
// (assets/sounds under the current folder unless one is given). The output
// depends on nothing but this program, so running it again reproduces the
// committed files.

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/wav_encoder.h"
#include "engine/core/files.h"
#include "tools/sounds/app_sounds.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || argv[1][0] == '-'))) {
    std::fprintf(stderr, "usage: wardlux-make-sounds [output-folder]\n");
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  std::filesystem::path folder = argc == 2 ? argv[1] : "assets/sounds";
  if (wardlux::engine::Status made = wardlux::engine::EnsureDirectory(folder); !made) {
    std::fprintf(stderr, "wardlux-make-sounds: %s\n", made.ErrorMessage().c_str());
    return 1;
  }
  auto clips = wardlux::tools::MakeAppSounds();
  if (!clips) {
    std::fprintf(stderr, "wardlux-make-sounds: %s\n", clips.ErrorMessage().c_str());
    return 1;
  }
  for (const auto& clip : *clips) {
    std::filesystem::path file = folder / (clip->Name() + ".wav");
    std::vector<std::uint8_t> bytes = wardlux::engine::EncodeWav(*clip);
    if (wardlux::engine::Status written = wardlux::engine::WriteFileAtomically(file, bytes);
        !written) {
      std::fprintf(stderr, "wardlux-make-sounds: %s\n", written.ErrorMessage().c_str());
      return 1;
    }
    std::printf("%s: %.3f s, %d Hz, %zu bytes\n", file.string().c_str(), clip->DurationSeconds(),
                clip->SampleRate(), bytes.size());
  }
  return 0;
}
