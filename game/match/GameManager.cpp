/*
 * Holds the match setup for the whole run and turns menu presses into changes of it. A press goes
 * from update to checkTouch, which finds the object under the pointer, and touchRows then acts on
 * that object's name and tag. The one-player, online and survival starts go through _FightFun,
 * which loads the fight scene, where GameBeginManager reads the fields set here. One instance
 * survives scene loads, so its pointers into a scene are cleared on unload. Two timers, counted
 * down in fixedUpdate, keep a transition from being started twice.
 */
#include "game/match/GameManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/ads/privacypolicy.h"
#include "game/analytics/AMAnalytics.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/modes/MatchMode.h"
#include "game/modes/PracticeArena.h"
#include "game/match/Forpanel.h"
#include "game/match/MatchMarkers.h"
#include "game/match/TransitionScene.h"
#include "game/match/transitionInScene.h"
#include "game/menus/SelectItemsScript.h"
#include "game/weapons/WeaponMarkers.h"

namespace game {
namespace {

constexpr int kFightScene = 2;
// Counted in fixed steps: fixedUpdate takes one off each step, and the menu rows test for a value
// below 1.
constexpr int kTransitionGuard = 40;
// Accessories 0 and 13 to 22 become accessible once the best survival score passes 5.
constexpr int kSurvivalAccessories = 8380417;

constexpr int kMenuScene = 1;
constexpr int kWeaponChoices = 32;       // 0 (random) and weapons 1 to 31
constexpr int kAccessoryChoices = 31;    // 0 (none) and accessories 1 to 30
constexpr int kMapChoices = 32;          // arenas 0 to 31, 21 random
constexpr int kOnlineIdentities = 25;

// Menu objects hidden by the one-player start.
constexpr std::array<std::string_view, 8> kOnePlayerHidden = {
    "Player Droite", "Player Gauche", "Centre Go", "Titre", "Bouton Selection",
    "Player Droite IMAGE", "Player Gauche IMAGE", "Player Droite activation"};
// The menu objects that a start hides ("hide menu objects").
constexpr std::array<std::string_view, 7> kMenuObjects = {"Player Droite", "Player Gauche", "Centre Go", "Titre",
                                                         "Bouton Selection", "Player Droite IMAGE",
                                                         "Player Gauche IMAGE"};
// Player Gauche is left out, so the online start keeps it where the one-player start hides it.
// Centre Go is handled on its own in the OnlineMode row.
constexpr std::array<std::string_view, 6> kOnlineHidden = {"Player Droite", "Titre", "Bouton Selection",
                                                          "Player Droite IMAGE", "Player Gauche IMAGE",
                                                          "Player Droite activation"};
constexpr const char* kLevelNames[9] = {"Beginner", "Amateur", "Hustler", "Semi-Pro", "Professional",
                                        "Master", "Champ", "Superstar", "Legend"};

template <size_t N> bool named(const eng::SceneObject& o, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (o.name() == n) return true;
    return false;
}

// `v` + `step` over 0 to count - 1, round.
int cycle(int v, int step, int count) { return ((v + step) % count + count) % count; }

const eng::SceneObject& objectOf(const eng::SceneObject& o) { return o; }
const eng::SceneObject& objectOf(const eng::Component& c) { return c.object(); }

template <class T> void activateAll(eng::Scene& scene) {
    for (T* t : scene.findObjectsOfType<T>(true)) t->object().setActive(true);
}

} // namespace

// The scene's own object comes first, then the persistent instance, so the result is null only
// when neither gives a manager.
GameManager* findGameManager(const eng::Scene& scene) {
    eng::SceneObject* o = scene.find(names::GameManager);
    GameManager* gm = o ? o->getComponent<GameManager>() : nullptr;
    return gm ? gm : GameManager::instance;
}

void GameManager::awake() {
    // A persistent object must not hang below a parent that goes away with its scene.
    object().transform().setParent(nullptr);

    Store store = storeOf(*this);
    SkinNumber = store.get(keys::Skin);
    // A stored skin of 1 is raised to the survival set only above a best score of 5: 6 qualifies,
    // 5 does not. This method reads the best score in this case only.
    if (SkinNumber == 1) {
        ScoreSurvival = store.get(keys::HighScore);
        if (ScoreSurvival > 5) SkinNumber = kSurvivalAccessories;
    }

    if (eng::SceneObject* camObj = scene().find(names::MainCamera)) {
        CameNewScene = camObj->getComponent<eng::Camera>();
        if (screen) screen->worldCamera = CameNewScene;
    }
    setActive(home, false);

    // The first manager to wake becomes the instance and registers the unload hook. A later one,
    // such as the copy in a scene loaded again, removes its own object; by then it has already run
    // the lines above on its own fields.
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
    // The hook captures this, so it has to go before the object does. A duplicate registered none.
    if (unloadHook_) runtime().scenes().removeUnloadHook(unloadHook_);
    unloadHook_ = 0;
    if (instance == this) instance = nullptr;
}

// Runs on unload, while the old scene's objects can still be asked whether they are persistent.
// Pointers to objects that go with the scene become null, so later code meets a null and not a
// dead object; pointers to persistent objects stay. A new scene pointer added to the class belongs
// in this list too.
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
    // If the canvas itself stays, its camera may still go with the scene, so that link is tested
    // on its own.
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

const char* GameManager::levelName(int level) { return level >= 1 && level <= 9 ? kLevelNames[level - 1] : ""; }

int GameManager::nextWeapon(int from, int step) const {
    // A locked weapon is never a choice of the arrows (it would be played without being
    // bought): they pass over it to the next open one, or to 0, a random weapon.
    Store store = storeOf(*this);
    int v = std::clamp(from, 0, kWeaponChoices - 1);
    // Choice v has its lock at index v - 1, and 0 has none, so the round holds at least one place
    // to stop. From 31 a step of +1 gives 0; from 1, with weapons 2 and 3 locked, it gives 4 if
    // lock index 3 is open.
    for (int i = 0; i < kWeaponChoices; ++i) {
        v = cycle(v, step, kWeaponChoices);
        if (v == 0 || store.isUnlocked(keys::WeaponLocked, v - 1)) return v;
    }
    return 0;
}

// Only accessories whose sprite is showing count. An object may carry blue and red markers, and
// one marker that is not accessible is enough for false; with nothing shown the answer is true.
bool GameManager::shownAccessoriesOpen() const {
    for (skin* s : scene().findObjectsOfType<skin>()) {
        const auto* sprite = s->getComponent<eng::SpriteRenderer>();
        if (!sprite || !sprite->isActiveAndEnabled()) continue;
        for (SkinBleu* b : s->object().getComponents<SkinBleu>())
            if (!b->Accessible) return false;
        for (SkinRouge* r : s->object().getComponents<SkinRouge>())
            if (!r->Accessible) return false;
    }
    return true;
}

void GameManager::click(float volume) { playOneShot(source, clickSound, volume); }

void GameManager::reportMode(const std::string& m) {
    if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("ModeSelection", m);
}

void GameManager::hideMenuObjects(eng::SceneObject& o) {
    if (named(o, kMenuObjects)) o.setActive(false);
}

void GameManager::customise() {
    CharCustomize = true;
    activateAll<transitionInScene>(scene());
}

// Shared opening of the starts against the AI: online mode off, red weapon back to 0 for random,
// and a new opponent identity drawn. soundFallback chooses press(), which can find a source again
// after a scene change cleared it.
void GameManager::cpuSetup(bool soundFallback) {
    ForOnlineMOde::ischeckOnlinemode = false;
    weaponR = 0;
    SelectItemsScript::IsCpu = true;
    if (SelectItemsScript::instance) setActive(SelectItemsScript::instance->vsText, false);
    ResetMenuScreen = true;
    if (soundFallback) press(ButtonPress1, 0.4f);
    else playOneShot(source, ButtonPress1, 0.4f);
    setActive(PrivacyButton, false);
    // The opponent's look and online identity.
    ForOnlineMOde::randNUmer = runtime().random().range(0, kOnlineIdentities);
}

void GameManager::mode(bool one, const char* label) {
    OnePlayer = one;
    Survival = false;
    player2Te = label;
}

void GameManager::onePlayerStart() {
    cpuSetup();
    HBtn();
    mode(true, "bEGINNER");
    for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) {
        hideMenuObjects(m->object());
        if (m->object().name() == "Player Droite activation") m->object().setActive(false);
    }
    // _FightFun may clear CharCustomize, so customise() comes after it and leaves the flag true.
    // Swapping the two would leave it false whenever both timers are idle.
    _FightFun();
    storeOf(*this).add(keys::Levels, 1);
    customise();
    reportMode("OnePlayer");
}

void GameManager::soundRow() {
    eng::logDebug("menu", " hit");
    Store store = storeOf(*this);
    // The stored value runs opposite to the loudness: 0 means sound on, 1 means muted. Volume can
    // be compared with VolumeMax exactly because applyVolume writes either 0 or VolumeMax.
    if (Volume != VolumeMax) {
        setActive(SoundStop, false);
        Volume = VolumeMax;
        store.set(keys::Volume, 0);
    } else {
        setActive(SoundStop, true);
        Volume = 0;
        eng::logDebug("menu", "Son = 0");
        store.set(keys::Volume, 1);
    }
    // The switch is heard at once, not only stored: the mixer and the menu's source follow it.
    if (source) source->setEnabled(store.get(keys::Volume) == 0);
    applyVolume();
}

void GameManager::checkTouch(eng::Vec2 position) {
    if (runtime().ui().raycast(position)) return;   // a canvas element took the press
    // The cached camera may be null after a scene change, or disabled; the current scene's main
    // camera then takes its place.
    eng::Camera* cam = CameNewScene && CameNewScene->isActiveAndEnabled() ? CameNewScene : eng::Camera::main(scene());
    if (!cam) return;
    const eng::Vec3 w = cam->screenToWorldPoint({position.x, position.y, 0});
    eng::Collider* hit = scene().physics().overlapPoint({w.x, w.y});
    if (hit) touchRows(hit->object());
}

// The rows are mostly separate ifs, so one press can match a name row and a tag row and run both,
// in the order written. A return inside a row, as when a shown accessory is locked, also drops the
// rows below it.
void GameManager::touchRows(eng::SceneObject& o) {
    const std::string& name = o.name();
    const std::string& tag = o.tag();
    SelectItemsScript* menu = SelectItemsScript::instance;
    eng::Device& device = runtime().device();

    if (name == "Verrou Bleu" || name == "Verrou Rouge") {
        eng::logDebug("menu", "VERROU");
        click(0.2f);
        BlueVerrou = name == "Verrou Bleu";
    }
    if (name == "Coeur1" || name == "Coeur2") {
        ResetMenuScreen = true;
        if (!Survival) {
            HealthBar = !HealthBar;
            click(0.2f);
            for (eng::SpriteRenderer* r : scene().findObjectsOfType<eng::SpriteRenderer>(true)) {
                if (r->object().name() == "Vie On") r->object().setActive(HealthBar);
                else if (r->object().name() == "Vie Off") r->object().setActive(!HealthBar);
            }
        }
    }
    if (name == "AiLevel") {
        ResetMenuScreen = true;
        // Levels go round from 1 to 9: 3 becomes 4, 9 becomes 1, and a negative value also
        // restarts at 1.
        AiLevel = AiLevel >= 9 || AiLevel < 0 ? 1 : AiLevel + 1;
        click(1.0f);
        player2Te = levelName(AiLevel);
    }
    if (name == "MoreGame") device.openUrl(storePageUrl);
    if ((name == "accept" || name == "visit") && privacypolicy::insatnce) {
        // The privacy notice of the ad layer: its own accept and visit (the store's flag, the
        // notice and the one-player start are its to change).
        if (name == "visit") privacypolicy::insatnce->visit();
        else privacypolicy::insatnce->accept();
    } else if (name == "accept" || name == "visit") {
        if (name == "visit") device.openUrl(privacyPolicyUrl);
        storeOf(*this).set(keys::PpAccept, 1);
        setActive(o.parent(), false);   // the notice that holds the two buttons
        if (menu) setActive(menu->player1Select, true);
    }
    if (name == "Outline Bleu") {
        ResetMenuScreen = true;
        Outline1 = !Outline1;
        click(0.2f);
    }
    if (name == "Outline Rouge") {
        ResetMenuScreen = true;
        Outline2 = !Outline2;
        click(0.2f);
    }
    if (name == "randomSame Button") {
        ResetMenuScreen = true;
        RandomSameWeapon = !RandomSameWeapon;
        press(clickSound, 0.2f);
    }
    if (name == "Left Handed Option") {
        ResetMenuScreen = true;
        LeftUser = !LeftUser;
        click(0.2f);
    }
    if ((name == "map+" || name == "map-") && !Survival) {
        ResetMenuScreen = true;
        // Going up from 31 gives 0 and going down from 0 gives 31. Value 21 stays in the round as
        // the random choice.
        map = cycle(map, name == "map+" ? 1 : -1, kMapChoices);
        click(0.2f);
    }
    if (name == "accessB+" || name == "accessB-") {
        ResetMenuScreen = true;
        click(0.2f);
        // Wraps over 0 to 30, so minus from 0 (no accessory) lands on 30. Locks are not tested
        // here; the Go row does that for what is shown.
        AccesorieB = cycle(AccesorieB, name == "accessB+" ? 1 : -1, kAccessoryChoices);
        skinBcount = AccesorieB;
    }
    if (name == "accessR+" || name == "accessR-") {
        ResetMenuScreen = true;
        click(0.2f);
        AccesorieR = cycle(AccesorieR, name == "accessR+" ? 1 : -1, kAccessoryChoices);
    }
    if (name == "AddPlayer") {
        ResetMenuScreen = true;
        player2Te = "Player 2";
        // While a transition timer runs, a press changes the label but not the mode.
        if (TransitionTimerFight < 1 && TransitionTimerHome < 1) {
            press(clickSound, 0.2f);
            MenuType* right = nullptr;
            for (MenuType* m : scene().findObjectsOfType<MenuType>(true))
                if (m->object().name() == "Player Droite") {
                    right = m;
                    break;
                }
            if (!TwoPlayerSurvival) {
                TwoPlayerSurvival = true;
                if (right) {
                    activateAll<skip>(scene());
                    OnePlayer = false;
                    right->object().setActive(true);
                }
            } else if (right) {
                right->object().setActive(false);
                TwoPlayerSurvival = false;
                OnePlayer = true;
            }
        }
    }
    if (name == "Fight") {
        reportMode("Survial");
        ResetMenuScreen = true;
        setActive(PrivacyButton, false);
        ForOnlineMOde::ischeckOnlinemode = false;
        if (menu) setActive(menu->vsText, false);
        playOneShot(source, ButtonPress1, 0.4f);
        HBtn();
        RandomSameWeapon = false;
        // OnePlayer is true here even when two people play; TwoPlayerSurvival, set by the
        // AddPlayer row, is what tells GameBeginManager to keep the red side.
        OnePlayer = true;
        Survival = true;
        HealthBar = true;
        for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) {
            hideMenuObjects(m->object());
            if (m->object().name() == "Player Droite activation") m->object().setActive(true);
        }
        customise();
        _FightFun();
    }
    if (name == "WeaponBlue-" || name == "WeaponBlue+") {
        // The label is drawn again with the new weapon's name by the menu's redraw.
        ResetMenuScreen = true;
        click(name == "WeaponBlue-" ? 0.4f : 0.2f);
        Changeweapon = true;
        weaponB = nextWeapon(weaponB, name == "WeaponBlue+" ? 1 : -1);
        weaponBcount = weaponB;
    }
    if (name == "WeaponRed-" || name == "WeaponRed+") {
        ResetMenuScreen = true;
        click(name == "WeaponRed-" ? 0.2f : 0.4f);
        Changeweapon = true;
        weaponR = nextWeapon(weaponR, name == "WeaponRed+" ? 1 : -1);
    }
    if (tag == "home") goHome();
    if (tag == "son") soundRow();
    if (tag == "Player1") onePlayerStart();
    if (tag == "OnlineMode") {
        // Tested before this row changes any field, so a press without a connection leaves the
        // match setup as it was.
        if (!device.internetReachable()) {
            ToastMsg("Online Mode Required Internet!");
            return;
        }
        if (menu) setActive(menu->vsText, false);
        weaponR = 0;
        ForOnlineMOde::ischeckOnlinemode = true;
        ResetMenuScreen = true;
        press(ButtonPress1, 0.4f);
        setActive(PrivacyButton, false);
        HBtn();
        mode(true, "Professional");
        Store store = storeOf(*this);
        // The first online match shows the lower label. The key is set here, so from the second
        // match on the text stays Professional.
        if (store.get(keys::FirstTimePlayGame) != 1) {
            store.set(keys::FirstTimePlayGame, 1);
            player2Te = "bEGINNER";
        }
        for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) {
            eng::SceneObject& mo = m->object();
            if (named(mo, kOnlineHidden)) mo.setActive(false);
            if (mo.name() == "Centre Go") {
                mo.setActive(false);
                if (mo.transform().childCount() > 0) mo.transform().child(0).object().setActive(false);
                if (mo.transform().childCount() > 1) mo.transform().child(1).object().setActive(true);
            }
        }
        customise();
        reportMode("Online");
        _FightFun();
        store.add(keys::Levels, 1);
    }
    if (tag == "Player2") {
        ForOnlineMOde::ischeckOnlinemode = false;
        SelectItemsScript::isPlayerVs = true;
        // No fight is loaded from this row: it opens the selection panel and shows twoPlayerStart.
        // The versus text follows after half a second.
        delayvsText();
        if (menu) setActive(menu->sideBtns, false);
        ResetMenuScreen = true;
        playOneShot(source, ButtonPress1, 0.4f);
        setActive(PrivacyButton, false);
        setActive(home, false);
        mode(false, "Player 2");
        for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) hideMenuObjects(m->object());
        customise();
        if (menu) {
            menu->OpenSelectionPanel();
            setActive(menu->twoPlayerStart, true);
        }
    }
    if (name == "Go") {
        if (!shownAccessoriesOpen()) {
            ToastMsg("Sorry, Object is Locked!!");
            source = audioSourceOf(scene(), names::MainCamera);
            playOneShot(source, wrongSound, 1.0f);
            // A locked look stops this row here: nothing starts (and nothing quits).
            return;
        }
        if (TransitionTimerFight < 1 && TransitionTimerHome < 1) {
            playOneShot(source, ButtonPress1, 0.4f);
            // Starting the timer here makes _FightFun, reached through onePlayerStart, skip its
            // own transition block but still load the scene. That is why the block's other
            // settings, such as health bars for arena 22, are repeated on the next lines.
            TransitionTimerFight = kTransitionGuard;
            CharCustomize = false;
            if (map == 22) HealthBar = true;
            activateAll<TransitionScene>(scene());
            // Behind the fade, the fight against the AI starts.
            onePlayerStart();
        }
    }
    // The practice arena with the weapon chosen for blue, against the training dummy.
    if (name == "Practice") PracticeArena::begin(*this, std::to_string(weaponB), PracticeArena::kDummy);
    if (name == "QuitButton") device.quit();
    if (name == "Weaponize") {
        // The running timer blocks Go and AddPlayer for the next 40 fixed steps.
        TransitionTimerHome = kTransitionGuard;
        CharCustomize = true;
    }
    if (name == "Player1Select" && menu) {
        menu->selectionPlayerpanel(0);
        setActive(menu->settingBtn, false);
        setActive(menu->_coinBar, true);
        setActive(menu->sideBtns, false);
        setActive(menu->onePlayerstart, true);
        if (menu->ischeckB) setActive(menu->backbtn, true);
        setActive(menu->coinBuyBtn, false);
        setActive(menu->watchVideoBtn, false);
        // From here on the setup is that of onePlayerStart, but without _FightFun: the selection
        // panel is open and no scene is loaded yet.
        cpuSetup();
        mode(true, "bEGINNER");
        for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) {
            hideMenuObjects(m->object());
            if (m->object().name() == "Player Droite activation") m->object().setActive(false);
        }
        storeOf(*this).add(keys::Levels, 1);
        customise();
    }
    if (name == "Player2Select" && menu) {
        menu->selectionPlayerpanel(1);
        setActive(menu->settingBtn, false);
        setActive(menu->_coinBar, true);
        setActive(menu->watchVideoBtn, false);
        setActive(menu->coinBuyBtn, false);
        // From the first screen the red side's panel takes the middle of the screen as the
        // blue side's does: the first screen's objects make way for it.
        setActive(menu->sideBtns, false);
        for (MenuType* m : scene().findObjectsOfType<MenuType>(true)) hideMenuObjects(m->object());
    }
    if (tag == "StoryMode" && menu) {
        setActive(menu->settingBtn, false);
        setActive(menu->player1Select, false);
        menu->openStoryPanel();
        setActive(menu->mainBtn, false);
        return;
    }
}

void GameManager::press(eng::AudioClip* clip, float volume) {
    // source may be null after a scene change, since dropSceneReferences clears it. The main
    // camera's source is then fetched and kept for later clicks.
    if (!source) source = audioSourceOf(scene(), names::MainCamera);
    playOneShot(source, clip, volume);
}

void GameManager::ToastMsg(const std::string& msg) {
    setActive(totaster, true);
    if (txt) txt->text = msg;
}

void GameManager::_FightFun() {
    if (Forpanel::instance) setActive(Forpanel::instance->LoadingPanel, true);
    // The timers guard the sound, the fade and the settings in this block only. The load below
    // happens in either case, which lets Go start the timer first and still reach the fight.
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

// Close to onePlayerStart, but it hides home at once instead of showing it after a delay, and it
// neither adds to keys::Levels nor reports the mode. It asks cpuSetup for the sound by way of
// press(), so an empty source is looked up first.
void GameManager::ForPlayer1() {
    cpuSetup(true);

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
    // home is read when the 0.6 seconds are over, not when the routine starts, so after a scene
    // change in between it meets the cleared pointer and not the old object.
    runtime().scheduler().startRoutine(this, eng::Routine().wait(0.6).then([this] { setActive(home, true); }));
}

void GameManager::delayvsText() {
    // The menu is looked up after the wait, because it may have gone with its scene in the
    // meantime.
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
    // Flips between 0 and 1 only; any other stored value is left alone. An old value of 1 means
    // the sound was off, so the source is enabled as the store goes to 0.
    if (old != 0 && old != 1) return;
    store.set(keys::Volume, old == 0 ? 1 : 0);
    if (source) source->setEnabled(old == 1);
    applyVolume();
}

void GameManager::applyVolume() {
    // Only a stored 1 mutes; 0 and any other value give full loudness. Volume is worked out from
    // the mixer, so it is exactly 0 or VolumeMax, the two cases soundRow tells apart.
    runtime().audio().masterVolume = storeOf(*this).get(keys::Volume) == 1 ? 0.0f : 1.0f;
    Volume = runtime().audio().masterVolume * VolumeMax;
    setActive(SoundStop, runtime().audio().masterVolume == 0);   // the sound button shows the switch
}

void GameManager::goHome() {
    setActive(home, false);
    // These flags live on the persistent manager or in a static, so they would carry over into the
    // next match if they were not cleared before the menu loads.
    Survival = false;
    CharCustomize = false;
    TwoPlayerSurvival = false;
    SelectItemsScript::isPlayerVs = false;
    // Leaving a practice asks for no ad.
    if (AdCaller::_inst && !practising()) AdCaller::_inst->callads();
    runtime().scenes().load(kMenuScene);
}

} // namespace game
