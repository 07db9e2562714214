/*
 * Wires three service objects into a runtime's registry for the lifetime of one object. Two
 * helpers turn the shared config into the analytics and gallery settings while the members are
 * being built; the constructor body then registers the finished members and ties toast posts to
 * the runtime's poster. The destructor undoes this in reverse order, before any member is
 * destroyed.
 */
#include "main/wardlux/phone_stand_ins.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/gallery/pictures_folder.h"

namespace wardlux::program {

namespace {

// An unset variable and an empty one look the same to the caller. The view points into the
// environment itself, so it is for use at once, not for keeping.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

platform::AnalyticsConfig AnalyticsConfigOf(const PhoneStandInsConfig& config) {
  platform::AnalyticsConfig analytics;
  analytics.eventFile = config.dataDir / std::string(platform::kAnalyticsEventFileName);
  analytics.forcedStatus = config.settings->analytics.forceDependencyStatus;
  return analytics;
}

platform::GalleryConfig GalleryConfigOf(engine::Runtime& runtime,
                                        const PhoneStandInsConfig& config) {
  platform::GalleryConfig gallery;
  gallery.picturesFolder = platform::ResolvePicturesFolder(
      {config.picturesDir, Environment("XDG_CONFIG_HOME"), Environment("HOME")});
  // Not fatal: the failed result stays in the config handed to the gallery, and construction goes
  // on.
  if (!gallery.picturesFolder)
    runtime.GetLog().Warning("Pictures cannot be saved to the gallery: " +
                             gallery.picturesFolder.ErrorMessage());
  gallery.applicationId = config.settings->applicationId;
  return gallery;
}

}  // namespace

PhoneStandIns::PhoneStandIns(engine::Runtime& runtime, const PhoneStandInsConfig& config)
    : runtime_(runtime),
      toasts_(*config.toasts),
      analytics_(runtime, AnalyticsConfigOf(config)),
      gallery_(runtime, *config.profile, *config.urlOpener, GalleryConfigOf(runtime, config)),
      javaBridge_(*config.toasts) {
  engine::ServiceRegistry& services = runtime_.Services();
  services.Provide<platform::Analytics>(analytics_);
  services.Provide<platform::Gallery>(gallery_);
  services.Provide<platform::JavaBridge>(javaBridge_);
  // A post wakes a resting front end and asks for a frame, which shows
  // the toast.
  toasts_.SetWake([poster = runtime_.Poster()] { poster.Post([] {}); });
}

PhoneStandIns::~PhoneStandIns() {
  // The toasts outlive this object, so the callback must not stay behind with them.
  toasts_.SetWake({});
  engine::ServiceRegistry& services = runtime_.Services();
  services.Withdraw<platform::JavaBridge>();
  services.Withdraw<platform::Gallery>();
  services.Withdraw<platform::Analytics>();
}

}  // namespace wardlux::program
