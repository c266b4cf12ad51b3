#pragma once
// The two small fighters of the world-space menu with their weapon and accessory: before the
// first frame, "Player Gauche" shows the blue choice (or a weapon drawn for it) and
// "PlayerEnemy" a drawn weapon and accessory. The draws stay in the statics for the
// online-style presentation and the fight's weapon selection.

#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class GameManager;

class WeaponSkinSelection : public eng::Component {
public:
    GameManager* SkinChoose = nullptr;
    std::vector<eng::SceneObject*> skins;     // accessories: skins[n - 1] shows accessory n
    std::vector<eng::SceneObject*> weapons;   // weapons[n] shows weapon number n
    static inline int randomWeapon = 0;       // blue pick (weapon number, the catalogue's minus one)
    static inline int randomWeaopnR = 0;      // red pick
    static inline int randomSkinR = 0;        // red accessory index (accessory number - 1)
    static inline const ResetBetweenRuns statics_{randomWeapon, randomWeaopnR, randomSkinR};
    eng::SceneObject* stickMan = nullptr;     // the figure tinted with the side's menu colour

    static constexpr int kWeaponDraws = 30;   // draws are in [0, 30)

protected:
    void start() override;

private:
    void tint(eng::Color c);
};

} // namespace game
