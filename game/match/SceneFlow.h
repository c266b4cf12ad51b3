#pragma once
// The small scene-flow components around the match configuration: the splash loader, the two
// fade overlays, the quit prompt, the panel holder, the timed replacement, the music switches
// and the two marker components the menus are found by.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class AudioSource;
class SpriteRenderer;
} // namespace eng

namespace game {

class GameManager;

// Start-up scene: opens the menu two seconds after it is enabled (the memory guard enables it).
class LoadMain : public eng::Component {
public:
    void GoMainMenu();
protected:
    void start() override;
};

// A full-screen black sprite that fades to opaque while enabled.
class TransitionScene : public eng::Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;
protected:
    void onEnable() override { Transition = true; }
    void fixedUpdate() override;
};

// A sprite that fades in and, unless OneTime, out again.
class transitionInScene : public eng::Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;
    bool OneTime = false;
protected:
    void start() override { Transition = OneTime; }
    void onEnable() override { Transition = true; }
    void fixedUpdate() override;
};

// The quit prompt behind the back key; one persistent copy for the whole run.
class ExitCanvas : public eng::Component {
public:
    static inline ExitCanvas* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};
    eng::SceneObject* panel = nullptr;
    void yes();
    void No();
protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

class Forpanel : public eng::Component {
public:
    static inline Forpanel* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};
    eng::SceneObject* mainPanel = nullptr;
    eng::SceneObject* LoadingPanel = nullptr;
    void mainepanel();
protected:
    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// Replaces itself by another object after 30 physics steps, or at once on contact.
class AppTimerController : public eng::Component {
public:
    eng::SceneObject* ObjectApparaitre = nullptr;
    int time = 0;
    void onCollisionEnter(const eng::Collision&) override;
protected:
    void fixedUpdate() override;
    void onDisable() override { time = 0; }
private:
    void replace();
};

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

// Hides itself once its quit indicator is no longer shown.
class removeQuitButton : public eng::Component {
public:
    eng::SceneObject* IndiCQuit = nullptr;
protected:
    void update() override;
};

// Markers: menu objects are found by scanning these (inactive ones included) by name.
class MenuType : public eng::Component {};
class skip : public eng::Component {};

} // namespace game
