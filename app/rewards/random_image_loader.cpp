/*
 * Runs two tasks in a chain: the first downloads the list and draws a line from it, the second
 * downloads the picture that line names. Each failure ends in the same backup picture, and each
 * task releases its own request once it has finished with it.
 */
#include "app/rewards/random_image_loader.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace wardlux::app {

namespace {

// The non-empty pieces of `body` between carriage returns and line feeds,
// unchanged otherwise (spaces are kept).
std::vector<std::string> PictureLines(std::string_view body) {
  // For "a\r\nb" the pieces start at 0, 2 and 3: "a" is kept, the empty one between CR and LF is
  // dropped, and "b" ends the loop.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= body.size()) {
    const std::size_t end = body.find_first_of("\r\n", start);
    const std::size_t stop = end == std::string_view::npos ? body.size() : end;
    if (stop > start)
      lines.emplace_back(body.substr(start, stop - start));
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void RandomImageLoader::OnStart() {
  StartTask(LoadImageList());
}

engine::Task RandomImageLoader::LoadImageList() {
  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetText(txtUrl);
  co_await request;
  if (request->Succeeded()) {
    const std::vector<std::string> lines = PictureLines(request->BodyText());
    if (!lines.empty()) {
      const int index = GetRuntime().GetRandom().Range(0, static_cast<int>(lines.size()));
      // The lines are copies of the body text, so the drawn one outlives the request.
      request->Release();
      StartTask(LoadImage(lines[static_cast<std::size_t>(index)]));
      // Leaving here keeps the backup from being shown while the picture is still loading.
      co_return;
    }
  }
  request->Release();
  ShowBackup();
}

// The URL is taken by value because the caller's list is gone once that task returns, while this
// one may still be waiting.
engine::Task RandomImageLoader::LoadImage(std::string imageUrl) {
  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetPicture(imageUrl);
  co_await request;
  if (request->Succeeded() && request->Texture()) {
    if (uiImage)
      uiImage->SetSprite(engine::Sprite::WholeTexture(request->Texture(), {0.5f, 0.5f}));
  } else {
    ShowBackup();
  }
  request->Release();
}

void RandomImageLoader::ShowBackup() {
  if (uiImage)
    uiImage->SetSprite(backupSprite);
}

}  // namespace wardlux::app
