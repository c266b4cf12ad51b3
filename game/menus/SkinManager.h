#pragma once
// The accessory locks of the world-space menu. Shortly after the menu starts it marks every
// accessory whose unlock number is a set bit of the configuration's mask as accessible; then,
// five times a second while the customisation view is open, it shows each side's padlock
// exactly when the accessory shown on that side is not accessible.
//
// Each side's markers are examined by their own list (the two lists need not be as long as
// each other); a mask of zero or below opens nothing, and an unlock number outside 0 to 30
// never matches a bit.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class GameManager;
class SkinBleu;
class SkinRouge;

class SkinManager : public eng::Component {
public:
    std::vector<SkinBleu*> skinB;
    std::vector<SkinRouge*> skinR;
    GameManager* Gmanaj = nullptr;
    int SkinMaskNumber = 0;
    int limitNumber = 0;       // the largest power of two not above the mask (0 for none)
    int SkinAssetNumber = 0;   // index of the marker pair being examined
    eng::SceneObject* VerrouBleu = nullptr;
    eng::SceneObject* VerrouRouge = nullptr;

    static constexpr double kDataDelay = 0.1;
    static constexpr double kLockPeriod = 0.2;

    void DataSkin();
    void CheckAvailableSkin();
    void activeSkin();

    // Bit `unlockNum` of `mask` is set (the rule CheckAvailableSkin applies).
    static bool opens(int mask, int unlockNum);

protected:
    void start() override;
};

} // namespace game
