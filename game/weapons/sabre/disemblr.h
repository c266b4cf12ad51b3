#pragma once
// The electric axe's binding shock: a trigger that stiffens the fighter it touches for 1.5 s
// (every body of the fighter turns no more), when the trigger is on the blue weapon layer and
// touches a red body part, or on the red weapon layer and touches a blue one. Further touches
// are ignored while a stiffening runs.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
} // namespace eng

namespace game {

class disemblr : public eng::Component {
public:
    static constexpr double kSeconds = 1.5;

    eng::SceneObject* ParentStick = nullptr;   // the fighter being stiffened
    eng::SceneObject* EffetLier = nullptr;     // the binding's look, optional
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility = nullptr;
    bool Eletric = false;

    void ElectricChange();

protected:
    void start() override { findSource(); }
    void onEnable() override { findSource(); }
    void onTriggerEnter(const eng::Collision& c) override;

private:
    void findSource();
};

} // namespace game
