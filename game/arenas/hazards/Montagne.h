#pragma once
// A rising pillar: every physics step its scale becomes (taille / rationTaille, taille, taille)
// and its height grows by Maxtaille - taille / rationGrossi, so it rises quickly at first and
// settles at Maxtaille x rationGrossi. Switched on, it plays its sound; switched off, it is
// flat again (scale 0).
//
// The growth settles only for a divisor above 0.5 (each step keeps 1 - 1/rationGrossi of the
// distance left, which must be less than all of it); a divisor of 0.5 or less, or a zero
// height-to-width ratio, would make the pillar grow without end or divide by zero. Such
// values are replaced by 1 (full height at once, as wide as high) with a warning.

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
} // namespace eng

namespace game {

class GameManager;

class Montagne : public eng::Component {
public:
    float taille = 0;
    float Maxtaille = 1;
    bool HasSound = false;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* Camera = nullptr;
    float rationTaille = 1;   // height-to-width ratio
    float rationGrossi = 1;   // growth divisor

    // The height the pillar settles at.
    float settledHeight() const { return Maxtaille * rationGrossi; }
    // False for ratios that cannot settle (see above).
    static bool validGrowth(float rationGrossi) { return rationGrossi > 0.5f && rationGrossi < 1e6f; }
    static bool validShape(float rationTaille) { return rationTaille > 0 && rationTaille < 1e6f; }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void checkRatios();
    GameManager* gManag = nullptr;
};

} // namespace game
