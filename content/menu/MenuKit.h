#pragma once
// Builders of the menu's pieces: world-space buttons of the touch menu held on canvas slots
// (so the canvas's anchors lay out the world menu too), pictures of the looks and weapons on
// UI buttons, frames, padlocks and the coin.

#include <string>

#include "content/UiKit.h"
#include "engine/core/Math.h"
#include "game/menus/Sprite.h"

namespace game {
struct PlaySkin;
}

namespace eng {
class Scene;
class SceneObject;
class TextMesh;
class Camera;
} // namespace eng

namespace content::menu {

// A world object of the touch menu, under the camera, kept on the rectangle of a UI slot:
// one of its local units is the slot's height, both ways.
struct WorldPiece {
    eng::SceneObject* slot = nullptr;     // the canvas element it sits on
    eng::SceneObject* object = nullptr;   // the world object (collider, sprite, text)
    eng::TextMesh* label = nullptr;
    float aspect = 1;                     // width in its local units
};

struct WorldStyle {
    eng::Color fill;
    eng::Color edge;
    eng::Color text;
    float textSize = 0.42f;   // of the piece's height
    float corner = 0.3f;      // of the piece's height
};

// A piece of `size` canvas units at `pos` from anchor `a` of `slotParent`; the world object
// is a child of `worldParent` (the camera or an object under it, never pinned itself).
WorldPiece worldPiece(eng::Scene& scene, eng::SceneObject* slotParent, eng::SceneObject* worldParent,
                      const std::string& name, ui::Anchor a, eng::Vec2 pos, eng::Vec2 size);
// A button of the touch menu: a rounded plate with its text, and a collider over it.
WorldPiece worldButton(eng::Scene& scene, eng::SceneObject* slotParent, eng::SceneObject* worldParent,
                       const std::string& name, const std::string& text, ui::Anchor a, eng::Vec2 pos, eng::Vec2 size,
                       const WorldStyle& style);
// A text of the world menu without a collider.
WorldPiece worldLabel(eng::Scene& scene, eng::SceneObject* slotParent, eng::SceneObject* worldParent,
                      const std::string& name, const std::string& text, ui::Anchor a, eng::Vec2 pos, eng::Vec2 size,
                      eng::Color color, float textSize = 0.6f);
// A child of a piece's object with a sprite of `shape` (local units of the piece).
eng::SceneObject* worldShape(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Shape shape,
                             eng::Color color, int order, eng::Vec2 at = {});

// A picture of the game (a look, a weapon) drawn by UI images under `parent`, turned by
// `angle` degrees and fitted into a box of `box` canvas units at its centre.
eng::SceneObject* uiPicture(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                            const game::Sprite& picture, eng::Color side, eng::Vec2 box, float angle = 0);
// A frame of four edges of `width` around its parent's rectangle (outside it by `outset`).
eng::SceneObject* uiFrame(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Color color,
                          float width, float outset);
// A padlock of `size` units at `pos` from the parent's centre.
eng::SceneObject* uiPadlock(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vec2 pos,
                            float size);
// The coin: a gold disc with its rim.
eng::SceneObject* uiCoin(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vec2 pos, float size);

// A skin's icon: its head with its face.
game::Sprite skinIcon(const game::PlaySkin& skins, int k);

// The pictures of a padlock and a coin for world sprites (unit square).
game::Sprite padlockPicture();

} // namespace content::menu
