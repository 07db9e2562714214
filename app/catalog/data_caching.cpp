/*
 * Decides at start whether the stored text can be shown as it is or has to be fetched again. A
 * fresh text ends the work there; otherwise RefreshCache shows the old one and starts
 * FetchAndStore, which trims, checks, stores and then shows the answer. The fetch is static and is
 * handed the runtime and a Ref, so it does not need the component once it is running.
 */
#include "app/catalog/data_caching.h"

#include <cmath>
#include <utility>

#include "app/shell/coroutine_manager.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"
#include "engine/device/wall_clock.h"
#include "engine/net/http_client.h"

namespace wardlux::app {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos)
    return {};
  // A last non-blank surely exists, since a first was found. For " ab " first is 1 and last is 2,
  // giving a length of 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool DataCaching::IsFresh(double now, double stamp) {
  const double age = now - stamp;
  // An age of 0 or 86399 is fresh; 86400 and -1 are not.
  return age >= 0 && age < kLifetimeSeconds;
}

float DataCaching::StampFor(double seconds) {
  float stamp = static_cast<float>(seconds);
  // The cast takes the nearest float, which may lie above the input. Floats of this size are 128
  // apart: 1700000100 becomes 1700000128 and is stepped down to 1700000000.
  if (static_cast<double>(stamp) > seconds)
    stamp = std::nextafter(stamp, -INFINITY);
  return stamp;
}

void DataCaching::OnStart() {
  engine::Runtime& runtime = GetRuntime();
  engine::PreferenceStore& preferences = runtime.Preferences();
  const engine::WallClock* clock = runtime.Services().Find<engine::WallClock>();
  if (clock && preferences.HasKey(kTimestampKey) &&
      IsFresh(clock->UtcSecondsSinceEpoch(), preferences.GetFloat(kTimestampKey))) {
    const std::string text = preferences.GetString(kDataKey);
    GetLog().Info("Using cached data: " + text);
    Show(text);
    return;
  }
  RefreshCache();
}

void DataCaching::RefreshCache() {
  // Until the fetch ends, what was stored before, however old.
  if (GetRuntime().Preferences().HasKey(kDataKey))
    Show(GetRuntime().Preferences().GetString(kDataKey));
  engine::Task fetch = FetchAndStore(GetRuntime(), dataUrl, engine::Ref<DataCaching>(this));
  if (CoroutineManager* runner = CoroutineManager::Shared()) {
    runner->RunCoroutine(std::move(fetch));
  } else {
    StartTask(std::move(fetch));
  }
}

engine::Task DataCaching::FetchAndStore(engine::Runtime& runtime, std::string url,
                                        engine::Ref<DataCaching> shownBy) {
  const engine::HttpRequestPtr request = runtime.Services().Get<engine::HttpClient>().GetText(url);
  co_await request;
  if (!request->Succeeded()) {
    runtime.GetLog().Info("Could not fetch new data from the server: " + request->ErrorText());
    co_return;
  }
  const std::string_view text = Trimmed(request->BodyText());
  // The limit counts the trimmed text, and exactly kMaxTextBytes still passes. A blank answer
  // trims to an empty text, which is stored and shown like any other.
  if (text.size() > kMaxTextBytes) {
    runtime.GetLog().Info("Could not fetch new data from the server: the text from " + url +
                          " is " + std::to_string(text.size()) + " bytes long, more than " +
                          std::to_string(kMaxTextBytes));
    co_return;
  }
  const std::string stored(text);
  Store(runtime, stored);
  runtime.GetLog().Info("Fetched new data from the server: " + stored);
  // Storing comes first and does not depend on the component; if it is gone, only the showing is
  // skipped.
  if (DataCaching* shown = shownBy.Get())
    shown->Show(stored);
}

void DataCaching::Store(engine::Runtime& runtime, const std::string& text) {
  engine::PreferenceStore& preferences = runtime.Preferences();
  preferences.SetString(kDataKey, text);
  // Without a wall clock there is no time to stamp it with, and a text
  // without a stamp is fetched again at the next start.
  if (const engine::WallClock* clock = runtime.Services().Find<engine::WallClock>()) {
    preferences.SetFloat(kTimestampKey, StampFor(clock->UtcSecondsSinceEpoch()));
  } else {
    // An earlier stamp left in place would give the new text the age of the one before it.
    preferences.DeleteKey(kTimestampKey);
  }
  (void)preferences.Save();
}

void DataCaching::Show(const std::string& text) {
  if (shownIn)
    shownIn->SetText(text);
}

}  // namespace wardlux::app
