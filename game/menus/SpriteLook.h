#pragma once
// A fixed picture drawn by its object's sprite renderer (and the layers below it), painted
// each time the object is shown: an accessory, a pair of wings, a weapon or the shoes of a
// preview. The layers are made the first time it is shown.

#include <memory>

#include "engine/core/Component.h"
#include "game/menus/Sprite.h"
#include "game/menus/SpriteSlot.h"

namespace game {

class SpriteLook : public eng::Component {
public:
    Sprite picture;
    // A picture shared with other looks (the fighters' wings and accessories are made once for
    // a body shape): shown instead of `picture` when set.
    std::shared_ptr<const Sprite> sharedPicture;
    eng::Color sideColor = eng::Color::white();   // the wearer's side colour

protected:
    void onEnable() override;

private:
    SpriteSlot slot_;
    bool bound_ = false;
};

} // namespace game
