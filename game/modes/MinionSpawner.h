#pragma once
// Keeps a survival run going: minions come back from the pool as others are knocked out, and
// more of them at a time as the score grows. Every `interval` seconds, if fewer minions are
// up than the run's score calls for, the first one waiting in the pool (in pool order) drops
// in beside the player, out of reach, on a random side of the terrain. Nothing comes while
// the run is over (the result screen).

#include <vector>

#include "engine/core/Component.h"

namespace game {

class barre;

class MinionSpawner : public eng::Component {
public:
    std::vector<eng::SceneObject*> minions;   // the pool: each minion's whole body
    int startAlive = 2;
    float pointsPerExtra = 4;   // one more minion up for every so many points
    double firstDelay = 1.5;
    double interval = 1.2;      // seconds between arrivals
    float spawnDistance = 16;   // from the player, at least
    float spawnSpread = 8;
    float spawnHeight = 9;      // above the ground pieces, under the first platform row
    float minX = -20, maxX = 320;
    barre* score = nullptr;     // the bar that collects the run's score

    int alive() const;
    // How many minions the run wants up now.
    int wanted() const;
    // One arrival, if the run wants one.
    void spawn();

protected:
    void start() override;

private:
    eng::SceneObject* player_ = nullptr;
};

} // namespace game
