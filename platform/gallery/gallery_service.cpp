/*
 * Answers permission queries, runs saves and opens the settings page, checking first in each of
 * these calls that it is on the main thread. A save is either refused at once or handed to the
 * copy thread, and both ways end in a post through the same poster, so a caller sees one kind of
 * completion.
 */
#include "platform/gallery/gallery_service.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/device/url_opener.h"
#include "platform/gallery/album_copy.h"

namespace wardlux::platform {

std::string AppSettingsUrl(const std::string& applicationId) {
  return "app-settings:" + applicationId;
}

GalleryService::GalleryService(engine::Runtime& runtime, const engine::DeviceProfile& profile,
                               engine::UrlOpener& urlOpener, GalleryConfig config)
    : runtime_(runtime),
      profile_(profile),
      urlOpener_(urlOpener),
      poster_(runtime.Poster()),
      config_(std::move(config)),
      copyThread_(std::make_unique<engine::ThreadWorker>()) {}

GalleryService::~GalleryService() {
  copyThread_.reset();
}

bool GalleryService::HasWritePermission() const {
  runtime_.CheckMainThread("the gallery's write permission");
  return profile_.galleryWritePermission;
}

void GalleryService::SaveImageToAlbum(const std::filesystem::path& source, const std::string& album,
                                      const std::string& fileName, SaveCompleted completed) {
  runtime_.CheckMainThread("a gallery save");
  // The message doubles as the flag: while it stays empty the save may go ahead, so each refusal
  // has to set one.
  SaveOutcome refused;
  if (!profile_.galleryWritePermission)
    refused.message =
        "cannot save " + fileName + ": write permission to the gallery is not granted";
  else if (!config_.picturesFolder)
    refused.message = "cannot save " + fileName + ": " + config_.picturesFolder.ErrorMessage();
  if (!refused.message.empty()) {
    // Reported like any other outcome: in a later frame, never inside the
    // call.
    poster_.Post([completed = std::move(completed), refused = std::move(refused)] {
      if (completed)
        completed(refused);
    });
    return;
  }
  // The job owns copies of all it needs and does not capture the service, so the copy thread reads
  // none of its members. It is mutable so that the completion can be moved on into the second
  // post; in a const closure the move would be a copy.
  copyThread_->Post([poster = poster_, folder = *config_.picturesFolder, source, album, fileName,
                     completed = std::move(completed)]() mutable {
    // This part runs on the copy thread, which only passes the completion along and never calls
    // it.
    SaveOutcome outcome = CopyIntoAlbum(folder, source, album, fileName);
    poster.Post([completed = std::move(completed), outcome = std::move(outcome)] {
      if (completed)
        completed(outcome);
    });
  });
}

void GalleryService::OpenAppSettings() {
  runtime_.CheckMainThread("opening the app's settings page");
  urlOpener_.Open(AppSettingsUrl(config_.applicationId));
}

}  // namespace wardlux::platform
