/*
 * Loads one feed and its pictures in a single task and publishes them in one step. OnStart puts
 * the optional scene objects in their waiting state and starts Load; both failure returns and the
 * normal end of Load go through Finish, which settles the same objects. Entries are completed in a
 * local vector, so Entries() stays empty while icons are still arriving.
 */
#include "app/catalog/category_icons.h"

#include "app/catalog/json_array_helper.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace wardlux::app {

void CategoryIcons::OnStart() {
  if (whenLoaded)
    whenLoaded->SetActive(false);
  if (loadFailedNotice)
    loadFailedNotice->SetActive(false);
  if (loadingAnimationObject)
    loadingAnimationObject->SetActive(true);
  StartTask(Load());
}

engine::Task CategoryIcons::Load() {
  engine::HttpClient& client = GetRuntime().Services().Get<engine::HttpClient>();
  const engine::HttpRequestPtr feed = client.GetText(feedUrl);
  co_await feed;
  if (!feed->Succeeded()) {
    GetLog().Warning("The pictures could not be loaded from " + feedUrl + ": " + feed->ErrorText());
    Finish(false);
    co_return;
  }
  engine::Result<std::vector<Game>> parsed = JsonArrayHelper::FromJsonArray<Game>(feed->BodyText());
  if (!parsed.Ok()) {
    GetLog().Warning("The pictures could not be loaded from " + feedUrl + ": " +
                     parsed.ErrorMessage());
    Finish(false);
    co_return;
  }
  std::vector<Game> entries = std::move(parsed.Value());
  // All at once: the grid shows nothing until every icon is there.
  std::vector<engine::HttpRequestPtr> icons;
  icons.reserve(entries.size());
  for (const Game& entry : entries)
    icons.push_back(client.GetPicture(entry.IconUrl, iconSize));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // One step per frame at most: those already done are not waited for.
    if (!icons[i]->IsDone())
      co_await icons[i];
    entries[i].Icon = icons[i]->Succeeded()
                          ? engine::Sprite::WholeTexture(icons[i]->Texture(), engine::Vector2{0, 0})
                          : defaultIcon;
    // Released only after Texture() has been read for the sprite; nothing below uses this request
    // again.
    icons[i]->Release();
  }
  // Must come before Finish, which activates `whenLoaded`: components starting there read
  // Entries() and would find it empty.
  entries_ = std::move(entries);
  Finish(true);
}

void CategoryIcons::Finish(bool loaded) {
  // Set before the objects change, so code that runs on their activation already sees the final
  // Loaded().
  loaded_ = loaded;
  if (loadingAnimationObject)
    loadingAnimationObject->SetActive(false);
  if (loadFailedNotice)
    loadFailedNotice->SetActive(!loaded);
  if (whenLoaded)
    whenLoaded->SetActive(loaded);
}

}  // namespace wardlux::app
