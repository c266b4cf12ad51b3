#pragma once
// The match's names at the start of each round: both weapons ("Sword vs Hammer", the random
// draws included, as the weapon selection made them) and the arena, over the fight for a
// moment, then fading. The names come from the catalogues, through the builder; a round that
// is decided while they show hides them.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
class Image;
} // namespace eng

namespace game {

class MatchNames : public eng::Component {
public:
    eng::Text* blueWeapon = nullptr;
    eng::Text* redWeapon = nullptr;
    eng::Text* versus = nullptr;
    eng::Text* arena = nullptr;
    eng::Image* backing = nullptr;
    std::vector<std::string> weaponNames;   // weapon number 1 to 31 at n - 1
    std::vector<std::string> arenaNames;    // arena index 0 to 31

    static constexpr float kShown = 1.9f;   // seconds at full strength
    static constexpr float kFade = 0.5f;

    // The weapon numbers (1 to 31) the sides fight with this round, and the arena index
    // (-1: the survival terrain), as the bootstrap and the weapon selection chose them.
    int blue() const { return blue_; }
    int red() const { return red_; }
    int arenaIndex() const { return arena_; }

protected:
    void start() override;
    void update() override;

private:
    void setAlpha(float a);
    int blue_ = 0, red_ = 0, arena_ = 0;
    float shownFor_ = 0;
    float alphas_[5] = {};
};

} // namespace game
