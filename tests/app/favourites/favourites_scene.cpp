#include "tests/app/favourites/favourites_scene.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/net/http_client_service.h"
#include "engine/ui/text.h"
#include "tests/app/services/wired_audio_manager.h"

namespace wardlux::testing {

FavouritesScene::FavouritesScene(const HttpClientSettings& http, std::filesystem::path directory)
    : dataDirectory(std::move(directory)),
      client(std::make_unique<HttpClient>(http)),
      output(&t.clock),
      templatePicture(Texture::Create(2, 2, Color32{9, 9, 9, 255}).Value()) {
  buildRowTemplate = [this](SceneObject& row) {
    row.AddComponent<Button>();
    Image& picture = row.CreateChild("Picture").AddComponent<Image>();
    picture.SetSprite(Sprite::WholeTexture(templatePicture, {0.5f, 0.5f}));
    row.CreateChild("Id").AddComponent<Text>().SetText("template");
    row.CreateChild("Delete").AddComponent<Button>();
  };
  profile.platform = RuntimePlatform::kAndroid;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
  ServiceRegistry& services = t.runtime->Services();
  services.Provide<DeviceProfile>(profile);
  services.Provide<AudioOutput>(output);
  services.Provide<Haptics>(haptics);
  services.Provide<Clipboard>(clipboard);
  services.Provide<Calendar>(calendar);
  InstallHttpClient(*t.runtime, *client);
}

FavouritesScene::~FavouritesScene() {
  // The scene's components end (and their downloads with them) while the
  // services they use still exist.
  t.runtime.reset();
}

void FavouritesScene::Open(WithAudio withAudio) {
  t.OpenSceneBuiltBy([this, withAudio](Scene& scene) {
    if (withAudio == WithAudio::kYes) {
      audio = &AddWiredAudioManager(scene);
    }

    SceneObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<Camera>();
    camera->SetProjection(Projection::kOrthographic);
    camera->SetOrthographicSize(5);
    camera->SetRole(CameraRole::kMain);

    SceneObject& content = scene.CreateRoot("Favourites").CreateChild("Content");
    panel = &content.AddComponent<LayoutRect>();
    panel->SetSizeDelta({6, 10});

    rowTemplate = &scene.CreateTemplate("SavedItem");
    buildRowTemplate(*rowTemplate);

    SceneObject& storeObject = scene.CreateRoot("SaveToFav");
    store = &storeObject.AddComponent<SaveToFav>();
    store->savedItemsContentPanel = panel;
    store->savedItemPrefab = rowTemplate;
    store->dataDirectory = dataDirectory;
  });
}

bool FavouritesScene::RunUntil(const std::function<bool()>& done) {
  for (int frame = 0; frame < 20000 && !done(); ++frame) {
    t.runtime->RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

bool FavouritesScene::Settle() {
  bool settled = RunUntil([this] { return !store->isLoadingPage && client->InFlightCount() == 0; });
  t.Frames(1);
  return settled;
}

std::vector<SceneObject*> FavouritesScene::Rows() const {
  std::vector<SceneObject*> rows;
  SceneObject& content = panel->Owner();
  for (std::size_t i = 0; i < content.ChildCount(); ++i)
    rows.push_back(content.Child(i));
  return rows;
}

std::vector<std::string> FavouritesScene::RowNames() const {
  std::vector<std::string> names;
  for (SceneObject* row : Rows()) {
    Text* text = row->Child(1) ? row->Child(1)->GetComponent<Text>() : nullptr;
    names.push_back(text ? text->GetText() : "<no text>");
  }
  return names;
}

SceneObject* FavouritesScene::RowNamed(const std::string& name) const {
  std::vector<SceneObject*> rows = Rows();
  std::vector<std::string> names = RowNames();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (names[i] == name)
      return rows[i];
  }
  return nullptr;
}

Image* FavouritesScene::PictureOf(const SceneObject& row) {
  return row.Child(0) ? row.Child(0)->GetComponent<Image>() : nullptr;
}

Button* FavouritesScene::DeleteButtonOf(const SceneObject& row) {
  return row.Child(2) ? row.Child(2)->GetComponent<Button>() : nullptr;
}

Button* FavouritesScene::OpenButtonOf(const SceneObject& row) {
  return row.GetComponent<Button>();
}

std::vector<std::string> FavouritesScene::ListNames() const {
  std::vector<std::string> names;
  for (const SaveToFav::Game& game : store->favItems)
    names.push_back(game.Name);
  return names;
}

bool FavouritesScene::ShowsDownloadedPicture(const SceneObject& row) const {
  Image* picture = PictureOf(row);
  return picture && picture->GetSprite() && picture->GetSprite()->GetTexture() != templatePicture;
}

}  // namespace wardlux::testing
