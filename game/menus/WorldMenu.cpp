/*
 * Copies the match configuration onto the world menu's labels, accessories, padlocks and preview
 * weapons. start() draws once; after that update() polls the configuration's request flag and
 * redraw() clears it, so other code only has to raise the flag. The weapon each preview last
 * received is remembered, because showing it again on every redraw would restart its preview.
 */
#include "game/menus/WorldMenu.h"

#include "engine/render/TextMesh.h"
#include "game/GameContext.h"
#include "game/match/GameManager.h"
#include "game/menus/SelectItemsScript.h"
#include "game/weapons/WeaponMarkers.h"

namespace game {
namespace {

void write(eng::TextMesh* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

// A null object or one without this marker counts as accessible, so one accessory can be tested
// against both sides' marker types.
template <class Marker> bool accessible(eng::SceneObject* o) {
    const Marker* m = o ? o->getComponent<Marker>() : nullptr;
    return !m || m->Accessible;
}

} // namespace

void WorldMenu::start() {
    gm_ = findGameManager(scene());
    redraw();
}

void WorldMenu::update() {
    if (gm_ && gm_->ResetMenuScreen) redraw();
}

std::string WorldMenu::weaponLabel(int choice) const {
    // Choices are one above the weapon number: choice 1 reads weaponNames[0], while 0 gives -1 and
    // falls through to the random label, as does a number past the list.
    const int n = choice - 1;
    if (n >= 0 && size_t(n) < weaponNames.size()) return weaponNames[size_t(n)];
    return "Random weapon";
}

void WorldMenu::showAccessory(const std::vector<eng::SceneObject*>& list, eng::SceneObject* padlock, int chosen) {
    // Stays true when nothing is chosen (0) or the number is past the list, which hides the
    // padlock.
    bool open = true;
    for (size_t i = 0; i < list.size(); ++i) {
        eng::SceneObject* a = list[i];
        if (!a) continue;
        const bool on = int(i) + 1 == chosen;
        if (a->activeSelf() != on) a->setActive(on);
        if (on) open = accessible<SkinBleu>(a) && accessible<SkinRouge>(a);
    }
    // The padlock should be active exactly when the accessory is not open, so equal values mean it
    // is in the wrong state and needs switching.
    if (padlock && padlock->activeSelf() == open) padlock->setActive(!open);
}

void WorldMenu::redraw() {
    if (!gm_) gm_ = findGameManager(scene());
    if (!gm_) return;
    GameManager& gm = *gm_;
    // Cleared before drawing, so a request raised while the redraw runs survives for the next
    // update.
    gm.ResetMenuScreen = false;

    write(weaponBlue, weaponLabel(gm.weaponB));
    write(weaponRed, weaponLabel(gm.weaponR));
    for (eng::TextMesh* t : {weaponBlue, weaponRed})
        if (t) t->color = t->color.withAlpha(1);   // shown whatever a row did to it
    auto accessoryName = [&](int n) {
        return n >= 0 && size_t(n) < accessoryNames.size() ? accessoryNames[size_t(n)] : std::string("No accessory");
    };
    write(accessoryBlue, accessoryName(gm.AccesorieB));
    write(accessoryRed, accessoryName(gm.AccesorieR));
    write(arena, gm.map >= 0 && size_t(gm.map) < arenaNames.size() ? arenaNames[size_t(gm.map)] : "Random arena");
    write(aiLevel, std::string("CPU: ") + GameManager::levelName(gm.AiLevel));
    write(outlineBlue, std::string("OUTLINE: ") + onOff(gm.Outline1));
    write(outlineRed, std::string("OUTLINE: ") + onOff(gm.Outline2));
    write(randomSame, std::string("SAME WEAPON: ") + onOff(gm.RandomSameWeapon));
    write(leftHanded, std::string("LEFT HAND: ") + onOff(gm.LeftUser));
    write(coop, std::string("CO-OP\n") + onOff(gm.TwoPlayerSurvival));
    write(healthBars, std::string("HEALTH BARS: ") + onOff(gm.HealthBar));
    if (heartOn) heartOn->setActive(gm.HealthBar);
    if (heartOff) heartOff->setActive(!gm.HealthBar);
    showAccessory(blueAccessories, padlockBlue, gm.AccesorieB);
    showAccessory(redAccessories, padlockRed, gm.AccesorieR);

    // The previews hold the weapons the arrows chose (a new choice plays its preview).
    if (SelectItemsScript* menu = SelectItemsScript::instance; menu && menu->screen() == SelectItemsScript::FirstScreen) {
        // Index 0 is blue and 1 is red. A choice of 0 is passed on as weapon -1, which empties the
        // hands.
        const int choices[2] = {gm.weaponB, gm.weaponR};
        for (int side = 0; side < 2; ++side) {
            if (shownWeapon_[side] == choices[side]) continue;
            shownWeapon_[side] = choices[side];
            menu->showWeapon(side == 1, choices[side] - 1);
        }
    } else {
        // No choice equals -2, so the comparison above fails for both sides on the first redraw
        // back on the first screen.
        shownWeapon_[0] = shownWeapon_[1] = -2;   // the panel moved them: shown again on return
    }
}

} // namespace game
