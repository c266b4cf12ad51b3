#pragma once
// Turns the match configuration into a playable fight scene before its first frame: the skin
// offer, survival preparation, the opening freeze, the arena draw and build, health bars and
// scores, joint outlines and the joystick layout. During the fight it releases the opening
// freeze and serves the in-fight reward panel (skin and wings changes).

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "game/GameStatics.h"

namespace eng {
class LineRenderer;
class RigidBody;
} // namespace eng

namespace game {

class GameManager;

class GameBeginManager : public eng::Component {
public:
    static constexpr int kArenaCount = 32;
    static constexpr int kNoArena = 21;       // index that builds nothing; "random" in the menus
    static constexpr int kSurvivalTerrain = -1;

    eng::RigidBody* rbjoueur1 = nullptr;
    eng::RigidBody* rbjoueur2 = nullptr;
    int count = 60;
    int MapSelection = 21;
    int RandomMap = 0;
    eng::SceneObject* Background = nullptr;
    eng::LineRenderer* SwordCharge = nullptr;
    int TotalMap = 0;
    int minMap = 0;
    eng::Template SurvivalMap;
    // Map[k - 1] is the template "Map k" (k = 1 to 31); the arena table picks among them.
    std::array<eng::Template, 31> Map;
    eng::SceneObject* NuageSystem = nullptr;
    eng::SceneObject* Soleil = nullptr;
    eng::SceneObject* JoystickToErase = nullptr;
    eng::SceneObject* Joystick1Base = nullptr;
    eng::SceneObject* JoystickMoove = nullptr;
    eng::SceneObject* JoystickDroiteToErase = nullptr;
    eng::SceneObject* BarreGauche = nullptr;
    eng::SceneObject* BarreDroite = nullptr;
    std::vector<eng::SceneObject*> LimiteDeLaMap;
    eng::SceneObject* TwoPLayer = nullptr;
    eng::SceneObject* Player1 = nullptr;
    eng::SceneObject* Player2 = nullptr;
    eng::SceneObject* ScoreGauche = nullptr;
    eng::SceneObject* ScoreDroite = nullptr;
    std::vector<eng::SceneObject*> changeBodyScript;
    static inline bool isStop = false;
    static inline int Valuebg = 0;
    static inline int outfitnum = 0;
    // The fight's reward panels: [0] the skin offer, shown over the still fighters when this
    // load's bootstrap offers a skin (none when the scene has no panel that can pay).
    std::vector<eng::SceneObject*> panelWatchVideo;
    std::vector<eng::SceneObject*> wings;
    eng::SceneObject* leftriteJoyPanel = nullptr;
    eng::SceneObject* claimPanel = nullptr;
    static inline int countLEvels = 0;
    bool isriteleft = false;
    static inline GameBeginManager* _inst = nullptr;
    static inline const ResetBetweenRuns statics_{isStop, Valuebg, outfitnum, countLEvels, _inst};

    void changeWings(int num);
    void changeBody(int num);
    void leftRightjoy(bool isleftrite);
    // Shows the one-player joystick of the last applied layout (the reward panel's close).
    void showLayoutJoystick();
    // The next load's bootstrap may offer a skin (the third one, counted by countLEvels):
    // the scene builds its reward panel only then.
    static bool mayOfferSkin() { return countLEvels + 1 == 3; }
    // This load's bootstrap drew a locked skin to offer (outfitnum).
    bool skinOffered() const { return skinOffered_; }
    // A reward panel is up: the fighters wait and the opening freeze holds.
    bool offerShowing() const;

    // The arena table: template number (0 = none), backdrop colours and extras per index.
    enum class Extra { None, CloudsAndSun, Sky, RaiseWall, CloudsFirst, TallBackdrop, NoWalls };
    struct Arena {
        int templateNumber;
        eng::Color start, end;
        Extra extra;
    };
    static const Arena& arena(int index);

    GameManager* SkinChoose = nullptr;

protected:
    void awake() override { _inst = this; }
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

private:
    void offerSkin();
    void prepareSurvival();
    void chooseArena();
    void showMatchDisplay();
    void applyOutlines(eng::SceneObject* player, bool outline, eng::Color skin);
    void buildArena();
    void showSkinOffer();
    void holdFighters();
    void releaseFighters();

    bool skinOffered_ = false;
    struct Held {
        eng::RigidBody* body;
        unsigned constraints;
    };
    std::vector<Held> held_;   // the fighters' bodies the reward panel froze, as they were
};

} // namespace game
