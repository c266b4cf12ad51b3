#pragma once
// The redraw of the world-space menu: whenever the configuration asks for it
// (`GameManager::ResetMenuScreen`, set by every row of the touch menu), the labels show the
// choices by name (each side's weapon and accessory, the arena, the AI level, the switches),
// the previews wear the accessories and hold the weapons chosen with the arrows, and a padlock
// shows on a side whose accessory is not open yet. The names come from the catalogues,
// through the builder.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class TextMesh;
}

namespace game {

class GameManager;
class SelectItemsScript;

class WorldMenu : public eng::Component {
public:
    eng::TextMesh* weaponBlue = nullptr;      // the configuration's WeaponBlueText
    eng::TextMesh* weaponRed = nullptr;
    eng::TextMesh* accessoryBlue = nullptr;
    eng::TextMesh* accessoryRed = nullptr;
    eng::TextMesh* arena = nullptr;
    eng::TextMesh* aiLevel = nullptr;
    eng::TextMesh* outlineBlue = nullptr;
    eng::TextMesh* outlineRed = nullptr;
    eng::TextMesh* randomSame = nullptr;
    eng::TextMesh* leftHanded = nullptr;
    eng::TextMesh* coop = nullptr;
    eng::TextMesh* healthBars = nullptr;
    eng::SceneObject* heartOn = nullptr;      // "Vie On" / "Vie Off"
    eng::SceneObject* heartOff = nullptr;
    eng::SceneObject* padlockBlue = nullptr;  // "Verrou Bleu" / "Verrou Rouge"
    eng::SceneObject* padlockRed = nullptr;
    std::vector<eng::SceneObject*> blueAccessories, redAccessories;   // accessory n at n - 1

    std::vector<std::string> weaponNames;     // weapon number 0 to 30
    std::vector<std::string> arenaNames;      // arena index 0 to 31
    std::vector<std::string> accessoryNames;  // accessory 0 (none) to 30

    // Draws everything now from the configuration.
    void redraw();

protected:
    void start() override;
    void update() override;

private:
    void showAccessory(const std::vector<eng::SceneObject*>& list, eng::SceneObject* padlock, int chosen);
    std::string weaponLabel(int choice) const;

    GameManager* gm_ = nullptr;
    int shownWeapon_[2] = {-2, -2};
};

} // namespace game
