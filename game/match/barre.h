#pragma once
// A fighter's health and its bar. Hits subtract from Hp directly; every physics step the bar
// shows the hit indicator for 100 steps after the last change, and an empty bar ends the
// round: heads frozen, the round counted for the winner, the end message shown and the fight
// scene reloaded some 200 steps later. The bar object itself is moved and scaled so that it
// shrinks towards its left end.
//
// The same component runs survival mode (score, game over, revive, replay): a survival bar
// (SurvivalModeOff false) ends the run instead of the round; those steps are in
// barreSurvival.cpp.

#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/Liveness.h"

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
    // A revive video is on its way (asked, not answered); a failed one re-arms the button.
    static inline bool ischeckAd2 = false;
    static inline const ResetBetweenRuns statics_{ischeckAd, ischeckAd2};

    // The health bar's copy of the round bookkeeping (texts "Player 2 wins!", "player 1 win!").
    void CheckWinner(eng::SceneObject* loser);
    // Survival's end buttons and revive payout.
    void finPartie(eng::Vec2 position);
    void VideoWatches();

    // Survival's result screen: what the revive button says while it waits and after a failure.
    static constexpr const char* kWatchVideoLabel = "WATCH A VIDEO TO REVIVE";
    static constexpr const char* kVideoComingLabel = "LOADING THE VIDEO...";
    static constexpr const char* kNoVideoLabel = "NO VIDEO YET - TAP TO RETRY";
    // The demo's survival run starts again by itself this many steps after its game over.
    static constexpr int kDemoReplaySteps = 150;

protected:
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override { alive_.end(); }

private:
    void hitIndicator();
    void setIndicatorAlpha(float a);
    void emptied();
    void endDuelRound();
    // Survival steps (barreSurvival.cpp).
    void showBestScore();
    void survivalEmptied();
    void applyRevive();
    void twoPlayerSurvivalEmptied();
    void survivalGameOver();
    void writeResult(float record);
    void showResultButtons();
    void showSurvivalScore();
    void askRevive();
    void reviveFailed(const std::string& why);
    void replaySurvival();

    GameManager* OptionPlay = nullptr;
    // The revive video's answers hold a token of this bar: a bar gone with its scene (a
    // replay pressed while the video played) gets none.
    Liveness alive_;
};

} // namespace game
