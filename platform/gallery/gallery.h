#pragma once
// The phone's gallery plug-in: whether the app may write pictures to the
// gallery, saving a picture file into a named album of it, and opening
// the phone's settings page for the app, where the user grants that. A
// runtime service.
//
// A save copies the file in the background and reports on the main
// thread, in a later frame, whether it worked and where the picture is;
// a save that fails says why. An album or file name that is not a plain
// name (empty, ".", "..", a separator, an absolute path) fails the save,
// so no caller can write outside the gallery. Saving over a picture of
// the same name in the album replaces it.
//
// For the main thread.

#include <filesystem>
#include <functional>
#include <string>

namespace wardlux::platform {

struct SaveOutcome {
  bool success = false;
  // Where the picture now is in the gallery; empty after a failure.
  std::string savedPath;
  // Why it failed, for the log; empty after a success.
  std::string message;
};

class Gallery {
 public:
  using SaveCompleted = std::function<void(const SaveOutcome& outcome)>;

  virtual ~Gallery() = default;
  virtual bool HasWritePermission() const = 0;
  // Copies the picture at `source` into `album` as `fileName`.
  virtual void SaveImageToAlbum(const std::filesystem::path& source, const std::string& album,
                                const std::string& fileName, SaveCompleted completed) = 0;
  virtual void OpenAppSettings() = 0;
};

}  // namespace wardlux::platform
