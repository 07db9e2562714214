// Building and writing the automation dump.

#include "engine/automation/scene_dump.h"

#include <cmath>
#include <variant>

#include "engine/automation/screen_geometry.h"
#include "engine/core/files.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log_sinks.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"
#include "engine/device/clipboard.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_size.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace wardlux::engine {

namespace {

// Layout arithmetic leaves float noise (59.999996); a hundredth of a pixel
// is finer than anything a check of the dump needs.
float Tidy(float value) {
  // For example, 59.999996 becomes about 6000 when scaled, rounds to 6000 and comes back as 60.
  return std::round(value * 100.0f) / 100.0f;
}

// Appends the object and then its whole subtree, inactive objects included. The scene's name is
// handed down so that each entry carries it.
void AddObject(const SceneObject& object, const std::string& scene, float screenHeight,
               std::vector<DumpObject>& out) {
  DumpObject entry;
  entry.path = object.Path();
  entry.scene = scene;
  entry.name = object.Name();
  entry.activeSelf = object.ActiveSelf();
  entry.activeInHierarchy = object.ActiveInHierarchy();
  if (entry.activeInHierarchy) {
    if (std::optional<Rect> bounds = ScreenBounds(object)) {
      // Layout has y growing upwards and the dump has it growing downwards, so the top edge, YMax,
      // is measured from the screen's height. On a screen 800 high, a rectangle at y 100 with
      // height 50 has YMax 150 and is written with y 650.
      entry.rect = DumpRect{Tidy(bounds->x), Tidy(screenHeight - bounds->YMax()),
                            Tidy(bounds->width), Tidy(bounds->height)};
    }
  }
  if (const Text* text = object.GetComponent<Text>())
    entry.text = text->GetText();
  if (const Toggle* toggle = object.GetComponent<Toggle>())
    entry.isOn = toggle->IsOn();
  if (const Image* image = object.GetComponent<Image>()) {
    if (image->GetSprite())
      entry.sprite = image->GetSprite()->Name();
    // The fill amount stays unset for other image types, so its presence in the dump also tells
    // that the image is a filled one.
    if (image->Type() == ImageType::kFilled)
      entry.fillAmount = image->FillAmount();
  }
  if (const RawImage* raw = object.GetComponent<RawImage>(); raw && raw->GetTexture()) {
    entry.texture = raw->GetTexture()->Name();
  }
  if (const ScrollRect* scroll = object.GetComponent<ScrollRect>()) {
    // This is a normalised position, not a screen point, so it is neither flipped nor tidied.
    const Vector2 position = scroll->NormalizedPosition();
    entry.scroll = DumpPoint{position.x, position.y};
  }
  // Pushing before the recursion puts a parent ahead of its children. The entry is moved from here
  // and must not be read afterwards.
  out.push_back(std::move(entry));
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    AddObject(*object.Child(i), scene, screenHeight, out);
  }
}

void AddScene(const Scene& scene, float screenHeight, std::vector<DumpObject>& out) {
  for (const auto& root : scene.Roots())
    AddObject(*root, scene.Name(), screenHeight, out);
}

DumpPreference PreferenceEntry(const std::string& key, const PreferenceStore::Value& value) {
  DumpPreference entry;
  entry.key = key;
  if (const int* number = std::get_if<int>(&value)) {
    entry.type = "int";
    entry.intValue = *number;
  } else if (const float* real = std::get_if<float>(&value)) {
    entry.type = "float";
    entry.floatValue = *real;
  } else {
    entry.type = "string";
    // Reached for whatever is neither int nor float. If the store's variant gains another type,
    // std::get throws here until a branch is added for it.
    entry.stringValue = std::get<std::string>(value);
  }
  return entry;
}

}  // namespace

DumpRecord BuildDump(Runtime& runtime, const DumpSources& sources) {
  DumpRecord dump;
  dump.frame.index = static_cast<std::int64_t>(runtime.FrameIndex());
  dump.frame.seconds = runtime.Clock().Now();
  dump.frame.deltaMilliseconds = runtime.Clock().DeltaTime() * 1000.0;
  const Vector2 screen = ScreenSize(&runtime);
  // The cast drops any fraction of a pixel, while the rectangles are flipped with the unrounded
  // height.
  dump.screen = {static_cast<std::int32_t>(screen.x), static_cast<std::int32_t>(screen.y)};
  dump.frontEnd = sources.frontEnd;
  for (const auto& scene : runtime.OpenScenes()) {
    dump.scenes.push_back(scene->Name());
    AddScene(*scene, screen.y, dump.objects);
  }
  // The persistent scene's objects come after those of the open scenes. Its name is not added to
  // the scenes list, though its objects carry it.
  AddScene(runtime.PersistentScene(), screen.y, dump.objects);
  // Without a clipboard source the field stays an empty string, which reads the same as an empty
  // clipboard.
  if (sources.clipboard)
    dump.clipboard = sources.clipboard->GetText();
  for (const auto& [key, value] : runtime.Preferences().Values()) {
    dump.preferences.push_back(PreferenceEntry(key, value));
  }
  if (sources.log) {
    for (const LogEntry& line : sources.log->Entries()) {
      dump.log.push_back({std::string(LogLevelName(line.level)), line.text});
    }
  }
  // Each callback is tested first because calling an empty std::function throws.
  if (sources.toasts)
    dump.toasts = sources.toasts();
  if (sources.haptics)
    dump.haptics = sources.haptics();
  // Without this source the optional stays unset, whereas toasts, haptics and analytics remain
  // empty lists.
  if (sources.ads)
    dump.ads = sources.ads();
  if (sources.analytics)
    dump.analytics = sources.analytics();
  return dump;
}

Status WriteDump(const DumpRecord& dump, const std::filesystem::path& path) {
  // A bare file name such as dump.json has no parent path, so there is no folder to create. A
  // failure to create one is returned before anything is written.
  if (path.has_parent_path()) {
    if (Status made = EnsureDirectory(path.parent_path()); !made)
      return made;
  }
  return WriteFileAtomically(path, ToJson(dump) + "\n");
}

}  // namespace wardlux::engine
