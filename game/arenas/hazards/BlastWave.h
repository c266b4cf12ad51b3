#pragma once
// The push of an arena blast (a mine, a countdown bomb): the moment its object is switched
// on, every part of both fighters within `radius` gets an impulse away from the centre,
// `impulse` at the centre falling to nothing at the edge. Nothing is looked up in a list or
// kept: the fighters' roots ("Perso", "Perso 2") are walked in place, so a blast in the middle
// of a fight allocates nothing.

#include "engine/core/Component.h"

namespace game {

class BlastWave : public eng::Component {
public:
    float radius = 5;
    float impulse = 20;   // per body, at the centre
    int pushed = 0;       // bodies pushed by the last blast
protected:
    void onEnable() override;
};

} // namespace game
