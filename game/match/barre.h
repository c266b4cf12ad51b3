#pragma once
// A fighter's health and its bar. Hits subtract from Hp directly; every physics step the bar
// shows the hit indicator for 100 steps after the last change, and an empty bar ends the
// round: heads frozen, the round counted for the winner, the end message shown and the fight
// scene reloaded some 200 steps later. The bar object itself is moved and scaled so that it
// shrinks towards its left end.
//
// The same component runs survival mode (score, game over, revive, replay); those steps are
// marked below and come with survival.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class SpriteRenderer;
class Text;
class TextMesh;
} // namespace eng

namespace game {

class GameManager;
class SurvivorMapGeneration;

class barre : public eng::Component {
public:
    static constexpr int kIndicatorSteps = 100;
    static constexpr int kResetSteps = 200;

    float Hp = 1;
    float HpMemo = 1;
    float HeightBarre = 1;
    eng::SceneObject* EndMessage = nullptr;
    bool STOP = false;
    int timeToReset = 1;
    int chanceAds = 0;
    eng::TextMesh* score = nullptr;
    eng::TextMesh* highScore = nullptr;
    float TimeRecord = 0;
    bool SurvivalModeOff = true;   // true: a duel bar
    barre* AutreJoueurVie = nullptr;
    // A duel bar whose emptying gives the round to blue (it measures the red fighter).
    bool playerOne = false;
    int TimeDisappeair = 0;
    eng::SpriteRenderer* TexteVert = nullptr;
    eng::SpriteRenderer* TexteRouge = nullptr;
    bool RewardActif = false;
    eng::Text* scoreText = nullptr;
    eng::Text* bestScoreText = nullptr;
    bool AdRewardEnable = false;
    bool RewardDisplay = false;
    SurvivorMapGeneration* survivalSystem = nullptr;
    static inline bool ischeckAd = false;
    static inline bool ischeckAd2 = false;
    static inline const ResetBetweenRuns statics_{ischeckAd, ischeckAd2};

    // The health bar's copy of the round bookkeeping (texts "Player 2 wins!", "player 1 win!").
    void CheckWinner(eng::SceneObject* loser);
    // Survival's end buttons and revive payout.
    void finPartie(eng::Vec2 position);
    void VideoWatches();

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void hitIndicator();
    void setIndicatorAlpha(float a);
    void emptied();
    void endDuelRound();
    // Survival steps.
    void applyRevive();
    void twoPlayerSurvivalEmptied();
    void survivalGameOver();
    void showSurvivalScore();

    GameManager* OptionPlay = nullptr;
};

} // namespace game
