#pragma once
// Names the background of the arena it sits on: at creation it writes its number to the fight
// bootstrap's Valuebg (which the next fight's skin offer reads), before the first frame it
// shows that background on the scene object "levelbackground" (its UI image, or its sprite
// where the scene draws the background as a sprite).

#include "engine/core/Component.h"

namespace game {

struct MapBackgrounds;

class LevelBackground : public eng::Component {
public:
    const MapBackgrounds* _mapsBg = nullptr;
    int bgNum = 0;
protected:
    void awake() override;
    void start() override;
};

} // namespace game
