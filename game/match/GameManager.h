#pragma once
// The match configuration: which weapons, accessories, arena, mode and AI level were chosen,
// the round counters of the current match, and the shared sounds and menu objects. One
// persistent instance lives for the whole run; a copy built by a later visit to the menu
// scene destroys itself at creation.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameStatics.h"

namespace eng {
class AudioSource;
class Camera;
class Canvas;
class Scene;
class SpriteRenderer;
class Text;
class TextMesh;
struct AudioClip;
} // namespace eng

namespace game {

class GameManager;

// The match configuration as a component of `scene` sees it: the GameManager on the active
// object "GameManager", else the persistent instance; null when there is neither.
GameManager* findGameManager(const eng::Scene& scene);

class GameManager : public eng::Component {
public:
    // Fields in the design's declaration order. Scene references are set by the builder.
    int nombreParty = 0;
    int GaucheVictory = 0;
    int DroiteVictory = 0;
    bool Outline1 = false;
    bool Outline2 = false;
    eng::SceneObject* home = nullptr;
    eng::SceneObject* sound = nullptr;
    eng::SceneObject* SoundStop = nullptr;
    eng::Canvas* screen = nullptr;
    static inline GameManager* instance = nullptr;
    float Volume = 0;
    float VolumeMax = 1;
    eng::Camera* CameNewScene = nullptr;
    eng::Color skinColor{0.2f, 0.45f, 1.0f, 1};
    eng::Color skinColor2{0.95f, 0.25f, 0.25f, 1};
    int player1Skin = 0, player2Skin = 0;
    eng::SceneObject* Skin1 = nullptr;
    eng::SceneObject* Skin2 = nullptr;
    int weaponB = 0;
    int weaponR = 0;
    int AccesorieB = 0;
    int AccesorieR = 0;
    eng::TextMesh* WeaponBlueText = nullptr;
    eng::TextMesh* WeaponRedText = nullptr;
    bool Changeweapon = false;
    bool OnePlayer = false;
    bool Survival = false;
    // Weapon objects of the world-space menu; not read.
    eng::SceneObject *SwordB = nullptr, *YoyoB = nullptr, *HammerB = nullptr, *GrappinB = nullptr,
                     *GunB = nullptr, *ScepterB = nullptr, *ArcB = nullptr, *BootB = nullptr, *PunchB = nullptr,
                     *GlaceB = nullptr, *ChaussureB = nullptr, *KnifeB = nullptr, *GuitarreB = nullptr,
                     *KatanaB = nullptr, *BombB = nullptr;
    eng::SceneObject *SwordR = nullptr, *YoyoR = nullptr, *HammerR = nullptr, *GrappinR = nullptr,
                     *GunR = nullptr, *ScepterR = nullptr, *ArcR = nullptr, *BootR = nullptr, *PunchR = nullptr,
                     *GlaceR = nullptr, *ChaussureR = nullptr, *KnifeR = nullptr, *GuitarreR = nullptr,
                     *KatanaR = nullptr, *BombR = nullptr;
    // Transition guards: set to 40 at a start, counted down by 1 every physics step.
    int TransitionTimerHome = 0;
    int TransitionTimerFight = 0;
    bool HealthBar = false;
    eng::SpriteRenderer* Coeur1 = nullptr;
    eng::SceneObject *TeteB = nullptr, *chapeauB = nullptr, *EcharpeB = nullptr, *yeuxB = nullptr,
                     *SpartanB = nullptr, *SamuraiB = nullptr;
    eng::SceneObject *TeteR = nullptr, *chapeauR = nullptr, *EcharpeR = nullptr, *yeuxR = nullptr,
                     *SpartanR = nullptr, *SamuraiR = nullptr;
    bool CharCustomize = false;
    std::string player2Te;
    std::string AiLevelText;
    int map = 21;
    bool TwoPlayerSurvival = false;
    bool LeftUser = false;
    int AiLevel = 1;
    float Experience = 0, Constante = 0;
    int Level = 0;
    int SkinNumber = 0;
    int limitNumber = 0;
    float ScoreSurvival = 0;
    eng::SceneObject* SkinWinAffiche = nullptr;
    eng::AudioSource* source = nullptr;
    eng::AudioClip* wrongSound = nullptr;
    eng::AudioClip* successSound = nullptr;
    eng::AudioClip* clickSound = nullptr;
    eng::AudioClip* ButtonPress1 = nullptr;
    eng::AudioClip* ButtonPress2 = nullptr;
    bool RandomSameWeapon = false;
    eng::SceneObject* PrivacyButton = nullptr;
    eng::SceneObject* soundbtn = nullptr;
    eng::SceneObject* homebtn = nullptr;
    bool ResetMenuScreen = true;
    bool BlueVerrou = false;
    eng::AudioClip* youwin = nullptr;
    eng::AudioClip* youlose = nullptr;
    static inline int weaponBcount = 0;
    static inline int skinBcount = 0;
    static inline eng::Color colrofPlayer{0, 0, 0, 0};
    static inline eng::Color colrofEnemy{0, 0, 0, 0};
    static inline const ResetBetweenRuns statics_{instance, weaponBcount, skinBcount, colrofPlayer, colrofEnemy};
    bool ischeckBarrscript = false;
    eng::SceneObject* totaster = nullptr;
    eng::Text* txt = nullptr;
    // Settings of the build: the pages the world-space menu opens.
    std::string storePageUrl;
    std::string privacyPolicyUrl;

    // Operations.
    void ToastMsg(const std::string& msg);
    // The world-space touch menu; called every frame in which the primary pointer goes down.
    // The collider under the point (through the main camera) gets the rows of touchRows; a
    // press that a canvas element takes (a panel, a button over the world) is the canvas's.
    void checkTouch(eng::Vec2 screenPosition);
    // The menu's rows applied to a touched object, in their order (also what the keys and a
    // pad activate on a world object).
    void touchRows(eng::SceneObject& touched);
    void _FightFun();
    void ForPlayer1();
    void HBtn();
    void delayvsText();
    void volumeoffon();
    void left() { LeftUser = true; }
    void Right() { LeftUser = false; }

    // Plays a menu sound on `source`, or on the audio source of "Main Camera" when unset.
    void press(eng::AudioClip* clip, float volume);
    // The fight scene's home button (the row of the tag "home"): leave the match for the menu.
    void goHome();
    // The sound button of the world-space menu (the row of the tag "son").
    void soundRow();
    // The AI level names, 1 "Beginner" to 9 "Legend".
    static const char* levelName(int level);
    // The weapon arrows' next choice from `from` in direction `step` (+1 or -1) over 0 to 31:
    // 0 (a random weapon) and the weapons open in the stored locks.
    int nextWeapon(int from, int step) const;
    // Every accessory on show is accessible (the "Go" row's check).
    bool shownAccessoriesOpen() const;
    // The one-player start of the world-space menu (the row of the tag "Player1").
    void onePlayerStart();
    // Applies the stored sound switch to the mixer (sound off silences every source) and
    // shows it on the sound button (`SoundStop` while it is off).
    void applyVolume();

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void click(float volume);
    void reportMode(const std::string& mode);
    void hideMenuObjects(eng::SceneObject& o);
    void customise();
    void cpuSetup(bool soundFallback = false);
    void mode(bool one, const char* label);
    // At every scene load: forgets every reference into objects that do not survive it (the
    // menu's or the fight's camera and its audio source, menu objects), here and on its canvas.
    void dropSceneReferences();
    int unloadHook_ = 0;
};

} // namespace game
