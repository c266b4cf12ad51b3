#pragma once
// The music's switch: the stored sound setting turns a scene's music source on or off.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
} // namespace eng

namespace game {

class GameManager;

class SoundMusic : public eng::Component {
public:
    eng::AudioSource* source = nullptr;
    eng::SceneObject* Manager = nullptr;
    float VolumexD = 0;
protected:
    void start() override;
private:
    GameManager* gManag = nullptr;
};

} // namespace game
