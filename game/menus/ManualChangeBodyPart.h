#pragma once
// A body part that always shows one skin, whatever the choices: the pictures of the reward
// panels. With `isGame` it shows the skin the fight offers for a video instead of `num`.

#include <memory>

#include "engine/core/Component.h"
#include "game/menus/PlaySkin.h"
#include "game/menus/SpriteSlot.h"

namespace game {

class ManualChangeBodyPart : public eng::Component {
public:
    std::shared_ptr<const PlaySkin> playerSkinsUpdated;
    int spriteInt = 0;
    int num = 0;
    bool isGame = false;
    eng::Color sideColor = eng::Color::white();   // scene value: the panel's side colour

    int shownSkin() const { return shown_; }

protected:
    void onEnable() override;

private:
    SpriteSlot sprite_, outline_;
    bool bound_ = false;
    int shown_ = -1;
};

} // namespace game
