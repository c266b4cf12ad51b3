#include "game/modes/TournamentGameplay.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/analytics/AMAnalytics.h"
#include "game/fighters/AiSetup.h"
#include "game/match/TournamentRounds.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/StoryLevels.h"

namespace game {
namespace {

void show(const std::array<eng::SceneObject*, 3>& markers, int element) {
    if (element >= 0 && element < 3) setActive(markers[size_t(element)], true);
}

// The demo plays tournament rounds too, but nobody's progress: nothing is stored, paid,
// reported or advertised.
bool counts() { return AiSetup::blueAiLevel == 0; }

void requestInterstitial() {
    if (counts() && AdCaller::_inst) AdCaller::_inst->callads();
}

} // namespace

void TournamentGameplay::awake() {
    instance = this;
    // Assigned, never added to: one bookkeeping per decided round.
    TournamentRounds::handOver = [](bool playerWon) {
        if (instance) instance->CheckRound(playerWon);
        else eng::logWarn("tournament", "a tournament round ended without its round indicator");
    };
}

void TournamentGameplay::onDestroy() {
    if (instance == this) instance = nullptr;
}

void TournamentGameplay::resetRounds() {
    roundsWin = roundLose = CountRoundsWin = CountRoundsLose = 0;
}

void TournamentGameplay::showWon(int element) {
    show(_yellowCir, element);
    show(_redCir, element);
}

void TournamentGameplay::showLost(int element) {
    show(_greenCir2, element);
    show(_redCir2, element);
}

void TournamentGameplay::CheckRound(bool playerWon) {
    const int w = roundsWin;
    const int l = roundLose;
    if (playerWon) {
        roundsWin = w + 1;
        showWon(w + l);
        if (w == 0) CountRoundsWin = l == 0 ? 1 : 2;
        else levelWon();
    } else {
        roundLose = l + 1;
        showLost(w + l);
        if (l == 0) CountRoundsLose = w == 0 ? 1 : 2;
        else levelLost();
    }
}

// Two wins: the next level of the story order is unlocked and the next round is played on it.
void TournamentGameplay::levelWon() {
    resetRounds();
    LevelLockSystem::getNums = StoryLevels::next(LevelLockSystem::getNums);
    const int next = StoryLevels::levelAt(LevelLockSystem::getNums);
    if (next == 0) {
        eng::logWarn("tournament", "no story table: the level is played again");
        return;
    }
    Store store = storeOf(*this);
    if (counts()) store.unlock(keys::StorMode, next);
    LevelLockSystem::mapValue = next;
    requestInterstitial();
    if (counts() && AMAnalytics::inst) {
        AMAnalytics::inst->ReportEvent("LevelWin", "Level " + std::to_string(store.get(keys::Levels)));
        store.add(keys::Levels, 1);
    }
}

void TournamentGameplay::levelLost() {
    resetRounds();
    requestInterstitial();
    if (counts() && AMAnalytics::inst)
        AMAnalytics::inst->ReportEvent("LevelLose", "Level " + std::to_string(storeOf(*this).get(keys::Levels)));
}

// The indicator: the markers of the rounds played so far in this level and the number of the
// round about to be played.
void TournamentGameplay::onEnable() {
    if (!SelectItemsScript::ischeckTournament) return;
    // The standard banner keeps off the indicator, unless the player bought the game free of ads.
    if (AdmobIntilization::_instance && !flagSet(*this, keys::NoAds)) AdmobIntilization::_instance->bannerHide();
    setActive(roundScr, true);
    eng::logDebug("tournament", "Round Win=" + std::to_string(roundsWin));
    eng::logDebug("tournament", "Round Lose=" + std::to_string(roundLose));
    int round = 0;
    if (roundsWin == 1 && roundLose == 0) {
        showWon(0);
        round = 1;
    } else if (roundsWin == 0 && roundLose == 1) {
        showLost(0);
        round = 1;
    } else if (roundsWin == 1 && roundLose == 1) {
        showWon(CountRoundsWin - 1);
        showLost(CountRoundsLose - 1);
        round = 2;
    }
    if (size_t(round) < roundSpr.size()) showPicture(roundText, roundSpr[size_t(round)]);
}

void TournamentGameplay::homeBtn() { runtime().scenes().load(names::MenuScene); }

} // namespace game
