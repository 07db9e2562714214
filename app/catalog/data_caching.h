#pragma once
// Keeps a short text in the preference store with the time it was stored
// ("CachedData", "CachedDataTimestamp"), for a day: when the component
// first becomes active it either uses the stored text, if it is less than
// 86400 s old, or fetches it again from `dataUrl` (the notice the content
// server publishes) and stores it with the time, saving the store at once.
// Both say so at information level:
//
//   Using cached data: TEXT
//   Fetched new data from the server: TEXT
//
// The time is the wall clock's, in seconds since the epoch, under the same
// float key: the clock that restarts at 0 with every launch would never let
// a stamp of an earlier run expire. A float of that size rounds to about
// two minutes; the stamp is rounded down, so that a text just stored is
// never taken for one from the future. A stamp in the future (the system's
// time was set back) counts as expired, as does a missing one.
//
// A fetch that fails stores nothing, and the text stored before (stale or
// not) stays shown; a text longer than kMaxTextBytes is no notice and is
// refused the same way. The fetch runs on the shared task runner when
// there is one, so that leaving the screen does not lose it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"

namespace wardlux::engine {
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::app {

class DataCaching : public engine::ComponentOf<DataCaching> {
 public:
  static constexpr std::string_view kDataKey = "CachedData";
  static constexpr std::string_view kTimestampKey = "CachedDataTimestamp";
  static constexpr double kLifetimeSeconds = 86400;
  static constexpr std::size_t kMaxTextBytes = 2000;

  std::string dataUrl;
  // Optional: where the text is shown.
  engine::Ref<engine::Text> shownIn;

  // Whether a text stamped `stamp` is still fresh at `now`, both in wall
  // clock seconds.
  static bool IsFresh(double now, double stamp);
  // The float stamp for `seconds`: the nearest float at or below it.
  static float StampFor(double seconds);

 protected:
  void OnStart() override;

 private:
  void RefreshCache();
  static engine::Task FetchAndStore(engine::Runtime& runtime, std::string url,
                                    engine::Ref<DataCaching> shownBy);
  static void Store(engine::Runtime& runtime, const std::string& text);
  void Show(const std::string& text);
};

}  // namespace wardlux::app
