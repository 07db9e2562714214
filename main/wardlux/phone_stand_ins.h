#pragma once
// The phone's analytics SDK, gallery plug-in and Java bridge, made
// together and offered as the runtime's services (platform::Analytics,
// platform::Gallery, platform::JavaBridge) for as long as they live:
//
//   - analytics events go to analytics.jsonl in the data directory, and a
//     dependency status the settings force is what the check finds;
//   - the gallery's albums are folders of the pictures folder
//     (--pictures-dir, else the XDG pictures folder), its permission is
//     the device profile's, and its settings page is the settings'
//     application id, opened through the URL opener;
//   - the Java bridge's toasts go to the app's toasts, which then wake the
//     front end, since they come from the bridge's UI thread.
//
// Made once the runtime and its URL opener exist; it must go before the
// runtime, the toasts and the log.

#include <filesystem>
#include <string>

#include "app/shell/settings.h"
#include "platform/analytics/analytics_service.h"
#include "platform/gallery/gallery_service.h"
#include "platform/javabridge/java_bridge.h"
#include "platform/toasts/toast_overlay.h"

namespace wardlux::engine {
class Runtime;
class UrlOpener;
struct DeviceProfile;
}  // namespace wardlux::engine

namespace wardlux::program {

struct PhoneStandInsConfig {
  std::filesystem::path dataDir;
  // --pictures-dir, or empty.
  std::string picturesDir;
  const app::Settings* settings = nullptr;
  const engine::DeviceProfile* profile = nullptr;
  engine::UrlOpener* urlOpener = nullptr;
  platform::ToastOverlay* toasts = nullptr;
};

class PhoneStandIns {
 public:
  // Every pointer of `config` must be set and outlive the stand-ins.
  PhoneStandIns(engine::Runtime& runtime, const PhoneStandInsConfig& config);
  ~PhoneStandIns();
  PhoneStandIns(const PhoneStandIns&) = delete;
  PhoneStandIns& operator=(const PhoneStandIns&) = delete;

  platform::AnalyticsService& GetAnalytics() { return analytics_; }
  const platform::AnalyticsService& GetAnalytics() const { return analytics_; }
  platform::GalleryService& GetGallery() { return gallery_; }
  platform::JavaBridge& GetJavaBridge() { return javaBridge_; }

 private:
  engine::Runtime& runtime_;
  platform::ToastOverlay& toasts_;
  platform::AnalyticsService analytics_;
  platform::GalleryService gallery_;
  platform::JavaBridge javaBridge_;
};

}  // namespace wardlux::program
