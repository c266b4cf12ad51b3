#pragma once
// The weapon a menu preview fighter shows: the preview animations call openTHeWeapon() as
// they start, and the weapon previewed on the side being edited appears in its slot (in front
// of the body, in the right or the left hand, boxing gloves, shoes on the legs) with its
// effect. The animations' other events play the weapon's effects.

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/menus/Sprite.h"
#include "game/menus/SpriteSlot.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
} // namespace eng

namespace game {

class ChangeBodyPart;

class PlayerWeaponsScript : public eng::Component, public eng::AnimationEventReceiver {
public:
    std::vector<eng::SceneObject*> _weapons;
    std::vector<Sprite> weaponsSpr;                    // per weapon number
    eng::SpriteRenderer* weaponGb = nullptr;           // in front of the body
    eng::SpriteRenderer* _riteHandWeaponGb = nullptr;
    eng::SpriteRenderer* leftHandWeaponGb = nullptr;
    eng::SpriteRenderer* _riteleg = nullptr;           // footwear, shown for weapon 10
    eng::SpriteRenderer* _leftleg = nullptr;
    eng::SpriteRenderer* spritebox = nullptr;          // front glove, shown for weapon 8
    Sprite frontgloves;
    int num = 0;
    std::vector<eng::ParticleSystem*> playersParticles;
    std::vector<ChangeBodyPart*> bodyPart;
    eng::Color sideColor = eng::Color::white();        // scene value: the preview's side colour

    // Where weapon n appears and which effect starts with it (-1: none).
    enum class Slot { Front, RightHand, LeftHand, Legs, LeftHandAndGlove };
    struct Display {
        Slot slot;
        int particle;
    };
    static constexpr int kWeaponCount = 31;
    static const Display& display(int weapon);

    void openTHeWeapon();
    void playPart();
    void magicSpear();
    void thorHit();
    void offweapons();
    void toGetBodyParts();

    void onAnimationEvent(std::string_view function) override;

private:
    SpriteSlot& slot(eng::SpriteRenderer* r);
    void playParticle(int index);

    std::array<SpriteSlot, 4> slots_;   // front, right hand, left hand, glove
};

} // namespace game
