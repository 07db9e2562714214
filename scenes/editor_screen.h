#pragma once
// The shirt editor, a screen that opens over the app panel and takes all
// of it (app/shell/covering_screen.h): a top bar with the back and save
// controls, the preview of the design on the 3D avatar or the flat 2D
// shirt with the switch between them, the three part buttons, and a sheet
// of the three palettes (fabrics, colours, stickers), each a row of
// swatches that scrolls sideways. A chosen sticker is placed over the
// preview with its handles: drag it to move it, the top-right handle turns
// it, the lower-left one resizes it; meanwhile the top of the preview
// offers the tick, which puts it on the selected part, and the bin, which
// takes it away.
//
// The preview shows the stage's 3D pass through the screen: nothing of the
// interface is drawn over the avatar but the sticker being placed, and
// the screen hides the app's backdrop while it is open.
//
// The banner stays: the editor is part of the app panel, whose banner
// keeps its strip below the screen, and going into the editor or back out
// of it is no way home, so it brings no interstitial.

#include "app/shell/covering_screen.h"
#include "engine/core/scene.h"
#include "engine/media/sprite.h"
#include "scenes/art/ui_art.h"
#include "scenes/scene_context.h"
#include "scenes/screen_frame.h"

namespace wardlux::scenes {

struct EditorScreen {
  // Opens and closes the editor; it sits on the canvas.
  app::CoveringScreen* opener = nullptr;
  // The picture of the control that opens it.
  engine::SpritePtr entryIcon;

  // Builds the editor inside `appPanel` (hidden until it is opened) and
  // its stage; everything the panel holds so far is what it covers.
  static EditorScreen Build(engine::Scene& scene, const ScreenFrame& frame,
                            engine::SceneObject& appPanel, const SceneContext& context,
                            const UiArt& art);
};

}  // namespace wardlux::scenes
