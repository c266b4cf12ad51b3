#pragma once
// What a player sees of a thrown bomb's fuse: its glow blinks, slowly at first and faster as
// the fuse runs out, so a contact that triples the fuse already run shows at once.

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class DestroyerManager;

class BombFuse : public eng::Component {
public:
    DestroyerManager* fuse = nullptr;       // the bomb's lifetime counter
    eng::SpriteRenderer* glow = nullptr;    // blinks
    float slowHz = 2;                       // blinks per second at the throw
    float fastHz = 14;                      // and as the fuse runs out
    float dimAlpha = 0.15f;

    // How much of the fuse has run, 0 to 1.
    float burnt() const;

protected:
    void onEnable() override { phase_ = 0; }
    void fixedUpdate() override;

private:
    float phase_ = 0;   // in blinks
};

} // namespace game
