#pragma once
// The gallery plug-in, as a stand-in of our own: the desktop user's
// pictures folder (pictures_folder.h) stands for the phone's gallery and
// each album is a folder in it. Write permission is the device profile's;
// without it every save fails, as on a phone. The settings page is opened
// through the engine's URL opener as "app-settings:" and the application
// id, which a phone would route to the app's page of its settings (the
// desktop has no such page; headless runs record the URL).
//
// Copies run on a thread of the plug-in's own, one after another in the
// order asked for (album_copy.h); each outcome is posted to the main
// thread, where the completion runs in a later frame. Copies still queued
// when the plug-in goes are dropped, and so are outcomes still queued
// when the runtime shuts down.
//
// Made on the main thread; it must go before the runtime.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/background_worker.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/result.h"
#include "platform/gallery/gallery.h"

namespace wardlux::engine {
class Runtime;
class UrlOpener;
struct DeviceProfile;
}  // namespace wardlux::engine

namespace wardlux::platform {

struct GalleryConfig {
  // The folder albums are made in, or why there is none (every save then
  // fails with that message).
  engine::Result<std::filesystem::path> picturesFolder =
      engine::Error{"no pictures folder is known"};
  // The app's package name, for its settings page.
  std::string applicationId;
};

// "app-settings:" followed by the application id.
std::string AppSettingsUrl(const std::string& applicationId);

class GalleryService final : public Gallery {
 public:
  // `profile` and `urlOpener` must outlive the plug-in.
  GalleryService(engine::Runtime& runtime, const engine::DeviceProfile& profile,
                 engine::UrlOpener& urlOpener, GalleryConfig config);
  ~GalleryService() override;
  GalleryService(const GalleryService&) = delete;
  GalleryService& operator=(const GalleryService&) = delete;

  bool HasWritePermission() const override;
  void SaveImageToAlbum(const std::filesystem::path& source, const std::string& album,
                        const std::string& fileName, SaveCompleted completed) override;
  void OpenAppSettings() override;

  std::thread::id CopyThreadId() const { return copyThread_->ThreadId(); }

 private:
  engine::Runtime& runtime_;
  const engine::DeviceProfile& profile_;
  engine::UrlOpener& urlOpener_;
  engine::MainThreadPoster poster_;
  GalleryConfig config_;
  // Last, so that it stops before the rest goes.
  std::unique_ptr<engine::ThreadWorker> copyThread_;
};

}  // namespace wardlux::platform
