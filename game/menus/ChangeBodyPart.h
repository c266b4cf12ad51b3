#pragma once
// Dresses one body part of a fighter or of a menu preview in the chosen skin: its own sprite
// renderer shows the skin's picture of the part, the renderer of its first child the matching
// outline picture, and the face (body part 0) takes the skin's place on the head. It reads
// the choices every time it is enabled, so switching a part off and on redraws it.
//
// The blue side (PlayerName "") wears the blue choice; the red side ("Online") wears the red
// choice of a two-player customisation, else the opponent drawn for a one-player fight. In
// the menu, a skin just tapped is shown a frame later even while it is locked, without
// becoming the choice. Before its first frame it paints the same pictures again: a fighter's
// hit component gives every part its side colour when it starts.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/menus/PlaySkin.h"
#include "game/menus/SpriteSlot.h"

namespace game {

class ChangeBodyPart : public eng::Component {
public:
    std::shared_ptr<const PlaySkin> playerSkinsUpdated;
    int spriteInt = 0;          // body-part index; 0 is the face, placed per skin
    std::string SceneName;      // "Duel" on the fighters of the fight
    std::string PlayerName;     // "" blue, "Online" red; any other name leaves the pictures alone
    int num = 0;                // skin of the blue side
    int forplayer2 = 0;         // skin of the red side

    // Scene values of the picture itself.
    eng::Color sideColor = eng::Color::white();   // the wearer's side colour
    bool mirrored = false;      // pictures face right: a part of a fighter facing left mirrors them

    // The builder makes the renderers of the largest picture now, so that no later dressing
    // makes objects (a fight's reward redraws the fighter while it plays).
    void reserveLayers();
    // The deferred redraw of the menu with the previewed skins (started by an enable).
    void forJustMainMenu();
    // The skin the part shows (-1 before its first dressing).
    int shownSkin() const { return shown_; }

protected:
    void awake() override;
    void onEnable() override;
    void start() override { dress(); }

private:
    void bindRenderers();
    void readChoices();
    void dress();
    void placeFace(int skin);

    SpriteSlot sprite_;
    SpriteSlot outline_;
    eng::SceneObject* outlineObject_ = nullptr;
    bool bound_ = false;
    int shown_ = -1;
};

} // namespace game
