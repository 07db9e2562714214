#include "tests/app/favourites/favourites_scene.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/net/http_client_service.h"
#include "engine/ui/text.h"
#include "tests/support/pump_until.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {

FavouritesScene::FavouritesScene(const engine::HttpClientSettings& http,
                                 std::filesystem::path directory)
    : dataDirectory(std::move(directory)),
      client(std::make_unique<engine::HttpClient>(http)),
      output(&t.clock),
      templatePicture(engine::Texture::Create(2, 2, engine::Color32{9, 9, 9, 255}).Value()) {
  // The order of the children matters: the picture is child 0, the text child 1 and the delete
  // button child 2, which is how the readers below look them up. The builder runs only inside
  // Open, so one assigned before that call takes this one's place.
  buildRowTemplate = [this](engine::SceneObject& row) {
    row.AddComponent<engine::Button>();
    engine::Image& picture = row.CreateChild("Picture").AddComponent<engine::Image>();
    picture.SetSprite(engine::Sprite::WholeTexture(templatePicture, {0.5f, 0.5f}));
    row.CreateChild("Id").AddComponent<engine::Text>().SetText("template");
    row.CreateChild("Delete").AddComponent<engine::Button>();
  };
  profile.platform = engine::RuntimePlatform::kAndroid;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
  engine::ServiceRegistry& services = t.runtime->Services();
  services.Provide<engine::DeviceProfile>(profile);
  services.Provide<engine::AudioOutput>(output);
  services.Provide<platform::Haptics>(haptics);
  services.Provide<platform::Toasts>(toasts);
  services.Provide<engine::Clipboard>(clipboard);
  services.Provide<engine::Calendar>(calendar);
  engine::InstallHttpClient(*t.runtime, *client);
}

FavouritesScene::~FavouritesScene() {
  // The scene's components end (and their downloads with them) while the
  // services they use still exist.
  t.runtime.reset();
}

void FavouritesScene::Open(WithAudio withAudio) {
  t.OpenSceneBuiltBy([this, withAudio](engine::Scene& scene) {
    if (withAudio == WithAudio::kYes) {
      audio = &AddWiredAudioManager(scene);
    }

    engine::SceneObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetProjection(engine::Projection::kOrthographic);
    camera->SetOrthographicSize(5);
    camera->SetRole(engine::CameraRole::kMain);

    engine::SceneObject& content = scene.CreateRoot("Favourites").CreateChild("Content");
    panel = &content.AddComponent<engine::LayoutRect>();
    panel->SetSizeDelta({6, 10});

    rowTemplate = &scene.CreateTemplate("SavedItem");
    buildRowTemplate(*rowTemplate);

    engine::SceneObject& storeObject = scene.CreateRoot("SaveToFav");
    store = &storeObject.AddComponent<app::SaveToFav>();
    // The store's references and data folder are filled in while the scene is still being built,
    // and the panel and template must exist by then.
    store->savedItemsContentPanel = panel;
    store->savedItemPrefab = rowTemplate;
    store->dataDirectory = dataDirectory;
  });
}

bool FavouritesScene::RunUntil(const std::function<bool()>& done) {
  return PumpUntil(
      done, [&] { t.runtime->RunFrame(); }, 20000);
}

bool FavouritesScene::Settle() {
  // Both conditions are needed: the page can be done loading while pictures are still being
  // fetched. The extra frame below runs in either case, and the result tells only whether the wait
  // succeeded.
  bool settled = RunUntil([this] { return !store->isLoadingPage && client->InFlightCount() == 0; });
  t.Frames(1);
  return settled;
}

std::vector<engine::SceneObject*> FavouritesScene::Rows() const {
  std::vector<engine::SceneObject*> rows;
  engine::SceneObject& content = panel->Owner();
  for (std::size_t i = 0; i < content.ChildCount(); ++i)
    rows.push_back(content.Child(i));
  return rows;
}

// A row without a text still gets an entry, which keeps the names in step with Rows; RowNamed
// relies on the two sharing their indexes.
std::vector<std::string> FavouritesScene::RowNames() const {
  std::vector<std::string> names;
  for (engine::SceneObject* row : Rows()) {
    engine::Text* text = row->Child(1) ? row->Child(1)->GetComponent<engine::Text>() : nullptr;
    names.push_back(text ? text->GetText() : "<no text>");
  }
  return names;
}

// With equal names the first row in panel order is returned, and null when none matches.
engine::SceneObject* FavouritesScene::RowNamed(const std::string& name) const {
  std::vector<engine::SceneObject*> rows = Rows();
  std::vector<std::string> names = RowNames();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (names[i] == name)
      return rows[i];
  }
  return nullptr;
}

engine::Image* FavouritesScene::PictureOf(const engine::SceneObject& row) {
  return row.Child(0) ? row.Child(0)->GetComponent<engine::Image>() : nullptr;
}

engine::Button* FavouritesScene::DeleteButtonOf(const engine::SceneObject& row) {
  return row.Child(2) ? row.Child(2)->GetComponent<engine::Button>() : nullptr;
}

// The button that opens a favourite sits on the row itself, not on a child.
engine::Button* FavouritesScene::OpenButtonOf(const engine::SceneObject& row) {
  return row.GetComponent<engine::Button>();
}

// Reads the store's own list and not the rows, so a test can compare what is held with what is
// shown.
std::vector<std::string> FavouritesScene::ListNames() const {
  std::vector<std::string> names;
  for (const app::SaveToFav::Game& game : store->favItems)
    names.push_back(game.Name);
  return names;
}

bool FavouritesScene::ShowsDownloadedPicture(const engine::SceneObject& row) const {
  engine::Image* picture = PictureOf(row);
  // Rows start out with the template's picture, so a different texture object means it was
  // replaced. Identity is compared, not pixels, so a download that looks the same still counts.
  return picture && picture->GetSprite() && picture->GetSprite()->GetTexture() != templatePicture;
}

}  // namespace wardlux::testing
