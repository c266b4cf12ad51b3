/*
 * A repeating timer calls spawn(), which compares alive() with wanted() and activates at most one
 * pooled minion. A minion counts as waiting whenever it is inactive.
 */
#include "game/modes/MinionSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/SceneNames.h"
#include "game/match/RoundDecided.h"
#include "game/match/barre.h"

namespace game {

void MinionSpawner::start() {
    player_ = scene().find(names::Blue.torso);
    runtime().scheduler().invokeRepeating(this, firstDelay, interval, [this] { spawn(); });
}

int MinionSpawner::alive() const {
    return int(std::count_if(minions.begin(), minions.end(), [](const eng::SceneObject* m) { return m && m->activeSelf(); }));
}

int MinionSpawner::wanted() const {
    const float points = score ? std::max(score->TimeRecord, 0.0f) : 0;
    // With the defaults, 9 points give floor(9 / 4) = 2 extras, so 4 minions up if the pool has
    // that many. A pointsPerExtra of 0 or less turns extras off and avoids the division.
    const int extra = pointsPerExtra > 0 ? int(std::floor(points / pointsPerExtra)) : 0;
    return std::min(int(minions.size()), startAlive + extra);
}

void MinionSpawner::spawn() {
    if (roundDecided(*this) || alive() >= wanted()) return;
    auto waiting = std::find_if(minions.begin(), minions.end(), [](const eng::SceneObject* m) { return m && !m->activeSelf(); });
    if (waiting == minions.end()) return;
    eng::Random& random = runtime().random();
    const float px = player_ ? player_->transform().position().x : 0;
    const float side = random.range(0, 2) == 0 ? -1.0f : 1.0f;
    const float reach = spawnDistance + random.range(0.0f, spawnSpread);
    float x = px + side * reach;
    // With the player at -10 and a reach of 16 to the left, -26 is below minX, so the minion lands
    // at 6.
    if (x < minX || x > maxX) x = px - side * reach;   // the terrain ends there: the other side
    x = std::clamp(x, minX, maxX);
    (*waiting)->transform().setPosition({x, spawnHeight, 0});
    (*waiting)->setActive(true);
}

} // namespace game
