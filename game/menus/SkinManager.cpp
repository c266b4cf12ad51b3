/*
 * Works out which accessories are open and keeps each side's padlock in step with the one on show.
 * start() schedules DataSkin() once, to copy the mask and fill both marker lists, and activeSkin()
 * repeatedly, to read them. The first delay is shorter than the period, so the lists are filled
 * before the first padlock pass.
 */
#include "game/menus/SkinManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/GameManager.h"
#include "game/weapons/WeaponMarkers.h"

namespace game {
namespace {

constexpr int kMaskBits = 31;   // the mask is a positive int: bits 0 to 30

// The accessory a marker belongs to is on show: its object is active and its sprite drawn.
bool shown(const eng::Component* marker) {
    const auto* sprite = marker->getComponent<eng::SpriteRenderer>();
    return sprite && sprite->isActiveAndEnabled();
}

} // namespace

bool SkinManager::opens(int mask, int unlockNum) {
    // Mask 5 has bits 0 and 2 set: number 2 gives 5 >> 2 = 1, open; number 1 gives 2, whose lowest
    // bit is 0, closed.
    if (mask <= 0 || unlockNum < 0 || unlockNum >= kMaskBits) return false;
    return (unsigned(mask) >> unsigned(unlockNum)) & 1u;
}

void SkinManager::start() {
    Gmanaj = findGameManager(scene());
    eng::Scheduler& s = runtime().scheduler();
    s.invoke(this, kDataDelay, [this] { DataSkin(); });
    s.invokeRepeating(this, kLockPeriod, kLockPeriod, [this] { activeSkin(); });
}

void SkinManager::DataSkin() {
    if (!Gmanaj) return;
    SkinMaskNumber = Gmanaj->SkinNumber;
    // Hidden accessories too: one that is shown later must already carry its state.
    skinB = scene().findObjectsOfType<SkinBleu>(true);
    skinR = scene().findObjectsOfType<SkinRouge>(true);
    limitNumber = 0;
    // Searches from the top bit down: a mask of 20 (binary 10100) stops at bit 4 and gives 16.
    for (int bit = kMaskBits - 1; bit >= 0 && SkinMaskNumber > 0; --bit)
        if ((unsigned(SkinMaskNumber) >> unsigned(bit)) & 1u) {
            limitNumber = 1 << bit;
            break;
        }
    const size_t pairs = std::max(skinB.size(), skinR.size());
    for (size_t i = 0; i < pairs; ++i) {
        SkinAssetNumber = int(i);
        CheckAvailableSkin();
    }
}

void SkinManager::CheckAvailableSkin() {
    const size_t i = size_t(SkinAssetNumber);
    // Accessible is only ever raised here; a marker that is already open stays open when its bit
    // is clear.
    if (i < skinB.size() && skinB[i] && opens(SkinMaskNumber, skinB[i]->UnlockNum)) skinB[i]->Accessible = true;
    if (i < skinR.size() && skinR[i] && opens(SkinMaskNumber, skinR[i]->UnlockNum)) skinR[i]->Accessible = true;
}

void SkinManager::activeSkin() {
    if (!Gmanaj) return;
    // Raised before the customisation check, so the world menu is asked to redraw on this timer
    // even while that view is closed.
    Gmanaj->ResetMenuScreen = true;
    if (!Gmanaj->CharCustomize) return;
    for (SkinBleu* b : skinB)
        if (b && !b->isDestroyed() && shown(b) && VerrouBleu) VerrouBleu->setActive(!b->Accessible);
    for (SkinRouge* r : skinR)
        if (r && !r->isDestroyed() && shown(r) && VerrouRouge) VerrouRouge->setActive(!r->Accessible);
}

} // namespace game
