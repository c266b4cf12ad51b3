#include "game/match/GameManager.h"

#include <array>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/Forpanel.h"
#include "game/match/MatchMarkers.h"
#include "game/match/TransitionScene.h"
#include "game/match/transitionInScene.h"
#include "game/menus/SelectItemsScript.h"

namespace game {
namespace {

constexpr int kFightScene = 2;
constexpr int kTransitionGuard = 40;
// Accessories 0 and 13 to 22 become accessible once the best survival score passes 5.
constexpr int kSurvivalAccessories = 8380417;

// Menu objects hidden by the one-player start.
constexpr std::array<std::string_view, 8> kOnePlayerHidden = {
    "Player Droite", "Player Gauche", "Centre Go", "Titre", "Bouton Selection",
    "Player Droite IMAGE", "Player Gauche IMAGE", "Player Droite activation"};

const eng::SceneObject& objectOf(const eng::SceneObject& o) { return o; }
const eng::SceneObject& objectOf(const eng::Component& c) { return c.object(); }

template <class T> void activateAll(eng::Scene& scene) {
    for (T* t : scene.findObjectsOfType<T>(true)) t->object().setActive(true);
}

} // namespace

GameManager* findGameManager(const eng::Scene& scene) {
    eng::SceneObject* o = scene.find(names::GameManager);
    GameManager* gm = o ? o->getComponent<GameManager>() : nullptr;
    return gm ? gm : GameManager::instance;
}

void GameManager::awake() {
    object().transform().setParent(nullptr);

    Store store = storeOf(*this);
    SkinNumber = store.get(keys::Skin);
    if (SkinNumber == 1) {
        ScoreSurvival = store.get(keys::HighScore);
        if (ScoreSurvival > 5) SkinNumber = kSurvivalAccessories;
    }

    if (eng::SceneObject* camObj = scene().find(names::MainCamera)) {
        CameNewScene = camObj->getComponent<eng::Camera>();
        if (screen) screen->worldCamera = CameNewScene;
    }
    setActive(home, false);

    if (!instance) {
        instance = this;
        scene().dontDestroyOnLoad(&object());
        unloadHook_ = runtime().scenes().addUnloadHook([this] { dropSceneReferences(); });
    } else if (instance != this) {
        scene().destroy(&object());
    }
    Changeweapon = false;
    if (instance == this) applyVolume();
}

void GameManager::onDestroy() {
    if (unloadHook_) runtime().scenes().removeUnloadHook(unloadHook_);
    unloadHook_ = 0;
    if (instance == this) instance = nullptr;
}

void GameManager::dropSceneReferences() {
    auto drop = [](auto*& p) {
        if (p && !objectOf(*p).isPersistent()) p = nullptr;
    };
    for (eng::SceneObject** o :
         {&home, &sound, &SoundStop, &Skin1, &Skin2, &SwordB, &YoyoB, &HammerB, &GrappinB, &GunB, &ScepterB, &ArcB,
          &BootB, &PunchB, &GlaceB, &ChaussureB, &KnifeB, &GuitarreB, &KatanaB, &BombB, &SwordR, &YoyoR, &HammerR,
          &GrappinR, &GunR, &ScepterR, &ArcR, &BootR, &PunchR, &GlaceR, &ChaussureR, &KnifeR, &GuitarreR, &KatanaR,
          &BombR, &TeteB, &chapeauB, &EcharpeB, &yeuxB, &SpartanB, &SamuraiB, &TeteR, &chapeauR, &EcharpeR, &yeuxR,
          &SpartanR, &SamuraiR, &SkinWinAffiche, &PrivacyButton, &soundbtn, &homebtn, &totaster})
        drop(*o);
    drop(screen);
    drop(CameNewScene);
    drop(WeaponBlueText);
    drop(WeaponRedText);
    drop(Coeur1);
    drop(source);
    drop(txt);
    if (screen) drop(screen->worldCamera);
}

void GameManager::update() {
    eng::Input& in = runtime().input();
    if (in.primaryPointerDown()) checkTouch(in.primaryPointerPosition());
}

void GameManager::fixedUpdate() {
    if (TransitionTimerHome > 0) --TransitionTimerHome;
    if (TransitionTimerFight > 0) --TransitionTimerFight;
}

void GameManager::checkTouch(eng::Vec2) {}

void GameManager::press(eng::AudioClip* clip, float volume) {
    if (!source) source = audioSourceOf(scene(), names::MainCamera);
    playOneShot(source, clip, volume);
}

void GameManager::ToastMsg(const std::string& msg) {
    setActive(totaster, true);
    if (txt) txt->text = msg;
}

void GameManager::_FightFun() {
    if (Forpanel::instance) setActive(Forpanel::instance->LoadingPanel, true);
    if (TransitionTimerHome <= 0 && TransitionTimerFight <= 0) {
        press(ButtonPress1, 0.4f);
        TransitionTimerFight = kTransitionGuard;
        CharCustomize = false;
        if (map == 22) HealthBar = true;   // arena 22 is always played with health bars
        activateAll<TransitionScene>(scene());
    }
    runtime().scenes().load(kFightScene);
    nombreParty = 0;
    GaucheVictory = 0;
    DroiteVictory = 0;
}

void GameManager::ForPlayer1() {
    ForOnlineMOde::ischeckOnlinemode = false;
    weaponR = 0;
    SelectItemsScript::IsCpu = true;
    if (SelectItemsScript::instance) setActive(SelectItemsScript::instance->vsText, false);
    ResetMenuScreen = true;

    press(ButtonPress1, 0.4f);
    setActive(PrivacyButton, false);

    ForOnlineMOde::randNUmer = runtime().random().range(0, 25);

    setActive(home, false);
    OnePlayer = true;
    Survival = false;
    player2Te = "bEGINNER";

    for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) {
        for (std::string_view n : kOnePlayerHidden)
            if (m->object().name() == n) m->object().setActive(false);
    }

    _FightFun();

    CharCustomize = true;
    activateAll<transitionInScene>(scene());
}

void GameManager::HBtn() {
    runtime().scheduler().startRoutine(this, eng::Routine().wait(0.6).then([this] { setActive(home, true); }));
}

void GameManager::delayvsText() {
    runtime().scheduler().startRoutine(this, eng::Routine().wait(0.5).then([] {
        if (SelectItemsScript* s = SelectItemsScript::instance) {
            setActive(s->vsText, true);
            setActive(s->backbtn, true);
        }
    }));
}

void GameManager::volumeoffon() {
    Store store = storeOf(*this);
    int old = store.get(keys::Volume);
    if (old != 0 && old != 1) return;
    store.set(keys::Volume, old == 0 ? 1 : 0);
    if (source) source->setEnabled(old == 1);
    applyVolume();
}

void GameManager::applyVolume() {
    runtime().audio().masterVolume = storeOf(*this).get(keys::Volume) == 1 ? 0.0f : 1.0f;
    Volume = runtime().audio().masterVolume * VolumeMax;
    setActive(SoundStop, runtime().audio().masterVolume == 0);   // the sound button shows the switch
}

void GameManager::goHome() {
    setActive(home, false);
    Survival = false;
    CharCustomize = false;
    TwoPlayerSurvival = false;
    SelectItemsScript::isPlayerVs = false;
    if (AdCaller::_inst) AdCaller::_inst->callads();
    runtime().scenes().load(1);
}

} // namespace game
