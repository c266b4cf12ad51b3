#pragma once
// The weapon a presentation figure of the online-style match holds: the player's figure
// ("1") shows the player's chosen weapon, the opponent's figure ("2") the opponent's weapon,
// drawn once for the fight-scene load (ForOnlineMOde::drawOpponent) and the same one the
// weapon selection gives the red side; gloves and sneakers go with weapons 9 and 11.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class WeaponChangeForOnline : public eng::Component {
public:
    static constexpr int kGlovesWeapon = 8;     // element index of weapon number 9
    static constexpr int kSneakersWeapon = 10;  // element index of weapon number 11

    std::vector<eng::SceneObject*> weapons;     // element k: the picture of weapon number k + 1
    eng::SceneObject* gloves = nullptr;
    eng::SceneObject* sneaker1 = nullptr;
    eng::SceneObject* sneaker2 = nullptr;
    std::string nameGb;                         // "1": the player's figure, "2": the opponent's
    static inline int rand = 0;                 // the opponent's weapon (weapon number - 1)
    static inline const ResetBetweenRuns statics_{rand};

protected:
    void onEnable() override;
};

} // namespace game
