#pragma once
// A gallery that copies nothing and remembers every save and every opening
// of the settings page: the stand-in for tests of the screens that save
// pictures. Permission is granted until denied. A save is reported on the
// main thread in a later frame, as the plug-in's are: a success with the
// album path it would have had, unless the permission is denied or a
// failure is set for the saves to come.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/gallery/album_copy.h"
#include "platform/gallery/gallery.h"

namespace wardlux::platform {

struct RecordedSave {
  std::filesystem::path source;
  std::string album;
  std::string fileName;
};

class RecordingGallery final : public Gallery {
 public:
  explicit RecordingGallery(engine::MainThreadPoster poster) : poster_(std::move(poster)) {}

  bool HasWritePermission() const override { return permission_; }
  void SaveImageToAlbum(const std::filesystem::path& source, const std::string& album,
                        const std::string& fileName, SaveCompleted completed) override {
    saves_.push_back({source, album, fileName});
    SaveOutcome outcome{true, "/gallery/" + album + "/" + fileName, {}};
    engine::Status names = CheckPlainName(album, "the album name");
    if (names)
      names = CheckPlainName(fileName, "the file name");
    if (!permission_)
      outcome = {false, {}, "write permission to the gallery is not granted"};
    else if (failure_)
      outcome = {false, {}, *failure_};
    else if (!names)
      outcome = {false, {}, names.ErrorMessage()};
    poster_.Post([completed = std::move(completed), outcome = std::move(outcome)] {
      if (completed)
        completed(outcome);
    });
  }
  void OpenAppSettings() override { ++settingsOpened_; }

  void DenyPermission() { permission_ = false; }
  void GrantPermission() { permission_ = true; }
  // Saves from now on fail with `message`, or succeed again with none.
  void FailSaves(std::optional<std::string> message) { failure_ = std::move(message); }
  const std::vector<RecordedSave>& Saves() const { return saves_; }
  int SettingsOpened() const { return settingsOpened_; }

 private:
  engine::MainThreadPoster poster_;
  bool permission_ = true;
  std::optional<std::string> failure_;
  std::vector<RecordedSave> saves_;
  int settingsOpened_ = 0;
};

}  // namespace wardlux::platform
