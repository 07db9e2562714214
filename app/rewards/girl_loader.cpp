/*
 * Runs one coroutine from start to finish: it requests the picture, sleeps until the request ends,
 * then gives the widget a texture and logs the outcome.
 */
#include "app/rewards/girl_loader.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client.h"
#include "engine/ui/raw_image.h"

namespace wardlux::app {

void GirlLoader::OnStart() {
  StartTask(LoadTexture(imageUrl));
}

// `url` is taken by value, so the coroutine keeps its own copy across the wait.
engine::Task GirlLoader::LoadTexture(std::string url) {
  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetPicture(url);
  co_await request;
  engine::RawImage* shown = Owner().GetComponent<engine::RawImage>();
  // A request that succeeds without a texture takes the failure branch too.
  if (request->Succeeded() && request->Texture()) {
    if (shown)
      shown->SetTexture(request->Texture());
    GetLog().Info("Image Loaded");
  } else {
    // Without a raw image on the object, only the log line tells the outcome.
    if (shown)
      shown->SetTexture(defaultTexture);
    GetLog().Info("No Image");
  }
  request->Release();
}

}  // namespace wardlux::app
