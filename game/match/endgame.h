#pragma once
// A knock-out object of the arena (spikes, lava, saw blades, the void): the first decisive
// contact with a fighter's part ends the round. Both heads are frozen, the round is counted
// for the winner, the result is shown and paid, and some 200 physics steps later the fight
// scene is reloaded for the next round. The health bar (barre) shares the bookkeeping of
// CheckWinner through checkWinnerRound below.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class BoxCollider;
class RigidBody;
} // namespace eng

namespace game {

class GameManager;

class endgame : public eng::Component {
public:
    static constexpr int kResetSteps = 200;
    static constexpr int kTransitionOffAt = 40;
    static constexpr int kRatingAfterRounds = 14;
    static constexpr int kWinCoins = 100;

    GameManager* GameManag = nullptr;
    eng::SceneObject* EndMessage = nullptr;
    eng::SceneObject* RateButton = nullptr;
    eng::BoxCollider* Yes = nullptr;
    eng::BoxCollider* No = nullptr;
    eng::SceneObject* RightJoy = nullptr;
    eng::SceneObject* LeftJoy = nullptr;
    eng::RigidBody* rbjoueur1 = nullptr;
    eng::RigidBody* rbjoueur2 = nullptr;
    bool STOP = false;
    int timeToReset = 1;
    bool doubleObject = false;
    bool Bomb = false;   // also reacts to trigger contacts of parts on layer 20
    static inline int countofpanel = 0;
    static inline const ResetBetweenRuns statics_{countofpanel};

    // Records the end of a round lost by the fighter root `loser` ("Perso" or "Perso 2").
    void CheckWinner(eng::SceneObject* loser);
    void checkTouch(eng::Vec2) {}

    void onCollisionEnter(const eng::Collision& c) override;
    void onTriggerEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void contact(eng::SceneObject* other, eng::SceneObject* loser, bool trigger);
    void bombContact(eng::SceneObject* loser);
    void decide();
    void showRatingPrompt();
};

// The two-player texts of a round's result (the knock-out and the health bar word them
// slightly differently) and the reason given to the round log.
struct RoundTexts {
    const char* blueLost;   // loser "Perso"
    const char* redLost;    // loser "Perso 2"
    const char* reason;
};
inline constexpr RoundTexts kKnockoutTexts{"Player 2 win!", "player 1 wins!", "knock-out"};
inline constexpr RoundTexts kHealthBarTexts{"Player 2 wins!", "player 1 win!", "empty bar"};

// The round bookkeeping of CheckWinner: haptic, result text on the first child of
// `endMessage`, jingle, coins, analytics, interstitial request, or the hand-over to a
// tournament, and the round log. `caller` gives the scene and the runtime.
void checkWinnerRound(eng::Component& caller, eng::SceneObject* endMessage, eng::SceneObject* loser,
                      const RoundTexts& texts);

// Reports a decided round (or a survival run's end) to the round log: the winner, why, the
// mode and level, and for survival the score.
void logDecidedRound(eng::Component& caller, bool blueLost, const char* reason, float score = 0);

// Disables the colliders of every knock-out object of the scene, so that a decided round is
// counted once: the contacts of that step still queued for them are not delivered.
void closeKnockouts(eng::Scene& scene);

} // namespace game
