#pragma once
// A scene's sound player: takes the configuration at start.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
} // namespace eng

namespace game {

class GameManager;

class SoundPlayer_ : public eng::Component {
public:
    eng::AudioSource* source = nullptr;
    eng::SceneObject* Manager = nullptr;
    eng::SceneObject* bg = nullptr;
protected:
    void start() override;
private:
    GameManager* gManag = nullptr;
};

} // namespace game
