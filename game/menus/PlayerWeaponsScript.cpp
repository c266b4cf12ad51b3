/*
 * Shows the previewed weapon on a menu fighter and plays its effects. Animation events arrive by
 * name in onAnimationEvent(), and openTHeWeapon() clears the earlier weapon, takes the number from
 * the menu and uses kDisplays to choose the slot and the starting effect. The number stays in
 * `num`, which playPart() and magicSpear() read later, so these follow the weapon opened last. The
 * effects share one list, indexed by number in playParticle().
 */
#include "game/menus/PlayerWeaponsScript.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/SelectItemsScript.h"

namespace game {
namespace {

using Slot = PlayerWeaponsScript::Slot;
using Display = PlayerWeaponsScript::Display;

// This and the next constant are positions in playersParticles, while kWand is a weapon number.
constexpr int kMagicSpearParticle = 14;
constexpr int kThorParticle = 15;
constexpr int kWand = 4;

// Weapon number (the catalogue's minus one) -> slot and effect.
constexpr Display kDisplays[PlayerWeaponsScript::kWeaponCount] = {
    /* 0 */ {Slot::Front, -1},     /* 1 */ {Slot::Front, 1},       /* 2 */ {Slot::RightHand, -1},
    /* 3 */ {Slot::RightHand, -1}, /* 4 */ {Slot::Front, 4},       /* 5 */ {Slot::Front, 5},
    /* 6 */ {Slot::Front, 6},      /* 7 */ {Slot::RightHand, -1},  /* 8 */ {Slot::LeftHandAndGlove, -1},
    /* 9 */ {Slot::RightHand, -1}, /* 10 */ {Slot::Legs, -1},      /* 11 */ {Slot::LeftHand, -1},
    /* 12 */ {Slot::Front, 7},     /* 13 */ {Slot::RightHand, 8},  /* 14 */ {Slot::Front, 9},
    /* 15 */ {Slot::LeftHand, -1}, /* 16 */ {Slot::Front, -1},     /* 17 */ {Slot::LeftHand, -1},
    /* 18 */ {Slot::Front, -1},    /* 19 */ {Slot::Front, -1},     /* 20 */ {Slot::RightHand, -1},
    /* 21 */ {Slot::RightHand, -1}, /* 22 */ {Slot::RightHand, 10}, /* 23 */ {Slot::Front, 11},
    /* 24 */ {Slot::RightHand, 12}, /* 25 */ {Slot::Front, -1},    /* 26 */ {Slot::LeftHand, -1},
    /* 27 */ {Slot::Front, -1},    /* 28 */ {Slot::RightHand, 13}, /* 29 */ {Slot::Front, -1},
    /* 30 */ {Slot::LeftHand, -1},
};

void showObject(eng::SpriteRenderer* r, bool on) {
    if (r) r->object().setActive(on);
}

} // namespace

const Display& PlayerWeaponsScript::display(int weapon) {
    DUEL_ASSERT(weapon >= 0 && weapon < kWeaponCount, "weapon numbers 0 to 30");
    return kDisplays[weapon];
}

// Finds the SpriteSlot kept for a renderer, in the order front, right hand, left hand, glove. A
// renderer that is none of the first three takes the glove's entry.
SpriteSlot& PlayerWeaponsScript::slot(eng::SpriteRenderer* r) {
    eng::SpriteRenderer* owners[4] = {weaponGb, _riteHandWeaponGb, leftHandWeaponGb, spritebox};
    size_t i = 0;
    while (i < 3 && owners[i] != r) ++i;
    // Rebuilds the entry when the field has been pointed at another renderer since the last call;
    // otherwise the same SpriteSlot is used again.
    if (slots_[i].renderer() != r) slots_[i] = SpriteSlot(r);
    return slots_[i];
}

// Everything is cleared and stopped before the number is looked at, so changing from gloves or
// shoes to another weapon leaves nothing of them on show.
void PlayerWeaponsScript::openTHeWeapon() {
    slot(weaponGb).clear();
    slot(leftHandWeaponGb).clear();
    slot(_riteHandWeaponGb).clear();
    showObject(_riteleg, false);
    showObject(_leftleg, false);
    showObject(spritebox, false);
    for (eng::ParticleSystem* p : playersParticles) {
        if (!p) continue;
        p->stop();
        p->object().setActive(false);
    }

    // Without a menu, `num` keeps the value it had.
    if (SelectItemsScript* menu = SelectItemsScript::instance)
        num = menu->ischeckRiteLeft ? menu->selwearite : menu->selweaLeft;
    // A number outside the table ends here, with the fighter already bare.
    if (num < 0 || num >= kWeaponCount) return;
    static const Sprite none;
    // The picture list may be shorter than the weapon table; a missing entry is shown as an empty
    // picture.
    const Sprite& picture = size_t(num) < weaponsSpr.size() ? weaponsSpr[size_t(num)] : none;
    const Display& d = kDisplays[num];
    switch (d.slot) {
    case Slot::Front: slot(weaponGb).show(picture, sideColor); break;
    case Slot::RightHand: slot(_riteHandWeaponGb).show(picture, sideColor); break;
    case Slot::LeftHand: slot(leftHandWeaponGb).show(picture, sideColor); break;
    case Slot::LeftHandAndGlove:
        slot(leftHandWeaponGb).show(picture, sideColor);
        showObject(spritebox, true);
        slot(spritebox).show(frontgloves, sideColor);
        break;
    // Footwear has its own two renderers, so the picture looked up above is not used.
    case Slot::Legs:
        showObject(_riteleg, true);
        showObject(_leftleg, true);
        break;
    }
    // Weapon 12, for example, appears in front and starts effect 7, while weapon 11 has -1 and
    // starts none.
    if (d.particle >= 0) playParticle(d.particle);
}

// The effect lists of the previews are shorter than the weapon list: a number past the end
// plays nothing.
void PlayerWeaponsScript::playParticle(int index) {
    if (index < 0 || size_t(index) >= playersParticles.size() || !playersParticles[size_t(index)]) return;
    eng::ParticleSystem* p = playersParticles[size_t(index)];
    // openTHeWeapon() switches the effects' objects off, so the object has to be active again
    // before it plays.
    p->object().setActive(true);
    p->play();
}

// Uses the weapon number itself as the effect's index, not the effect named in kDisplays: for
// weapon 12 this is effect 12, not 7.
void PlayerWeaponsScript::playPart() { playParticle(num); }

void PlayerWeaponsScript::magicSpear() {
    if (num == kWand) playParticle(kMagicSpearParticle);
}

void PlayerWeaponsScript::thorHit() { playParticle(kThorParticle); }

void PlayerWeaponsScript::offweapons() {
    for (eng::SceneObject* w : _weapons)
        if (w) w->setActive(false);
}

void PlayerWeaponsScript::toGetBodyParts() {
    bodyPart = object().getComponentsInChildren<ChangeBodyPart>();
    for (ChangeBodyPart* part : bodyPart) {
        part->setEnabled(false);
        part->setEnabled(true);
    }
}

// Names must match exactly; one that is not listed does nothing.
void PlayerWeaponsScript::onAnimationEvent(std::string_view function) {
    if (function == "openTHeWeapon") openTHeWeapon();
    else if (function == "playPart") playPart();
    else if (function == "magicSpear") magicSpear();
    else if (function == "thorHit") thorHit();
}

} // namespace game
