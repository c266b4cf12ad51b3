/*
 * Plays the matchmaking screen on a fixed timetable while GameBeginManager::isStop holds the
 * fight. awake() starts the slides and a routine that calls showOpponent() after 4 s and finish()
 * 1 s later. The card reads randNUmer, so drawOpponent() has to run earlier. With the mode off,
 * awake() just swaps part1 for part2.
 */
#include "game/modes/ForOnlineMOde.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/match/GameBeginManager.h"
#include "game/modes/PlayerName.h"
#include "game/modes/WeaponChangeForOnline.h"

namespace game {

void ForOnlineMOde::drawOpponent(eng::Random& random, int weaponCount) {
    randNUmer = random.range(0, kIdentityDraw);
    WeaponChangeForOnline::rand = random.range(0, weaponCount);
}

void ForOnlineMOde::awake() {
    if (!ischeckOnlinemode) {
        setActive(part1, false);
        setActive(part2, true);
        return;
    }
    presenting_ = true;
    GameBeginManager::isStop = true;
    eng::TweenParams slide;
    slide.time = kSlideSeconds;
    slide.isLocal = true;
    slide.ease = eng::EaseType::Spring;
    slide.loop = eng::LoopType::None;
    slide.x = -kSlideTo;
    if (leftImage) runtime().tweens().moveTo(leftImage, slide);
    slide.x = kSlideTo;
    if (riteImage) runtime().tweens().moveTo(riteImage, slide);
    runtime().scheduler().startRoutine(
        this, eng::Routine().wait(kSearchSeconds).then([this] { showOpponent(); }).wait(kCardSeconds).then([this] {
            finish();
        }));
}

// The fighters stay in their opening freeze for the whole presentation and their drivers
// wait: the fight begins when the player sees it.
void ForOnlineMOde::start() {
    if (!presenting_) return;
    GameBeginManager::isStop = true;
    // Adds int((4 + 1) / 0.02 + 0.5) = 250 steps to the count already there, rather than replacing
    // it.
    if (GameBeginManager* boot = GameBeginManager::_inst) boot->count += kPresentationSteps;
}

void ForOnlineMOde::fixedUpdate() {
    // Raised again at each physics step, so other code that clears the flag during the
    // presentation cannot release the fight for long.
    if (presenting_) GameBeginManager::isStop = true;
}

void ForOnlineMOde::showOpponent() {
    const game::PlayerName* names = PlayerName;
    // The draw is bounded by kIdentityDraw, not by the list's length, so the index is checked
    // before use.
    if (names && randNUmer >= 0 && size_t(randNUmer) < names->size()) {
        showPicture(flagImage, names->_FlagImages[size_t(randNUmer)]);
        showPicture(playerImages, names->_PlayerImages[size_t(randNUmer)]);
        if (playerNameText) playerNameText->text = names->_PlayerName[size_t(randNUmer)];
    }
    if (questionMark) questionMark->setEnabled(false);
    setActive(flagImage, true);
    setActive(playerImages, true);
    setActive(circle, false);
    setActive(findopText, false);
    setActive(enemyPlayer, true);
}

void ForOnlineMOde::finish() {
    setActive(part1, false);
    setActive(part2, true);
    // presenting_ has to drop along with isStop, or the next fixedUpdate() would stop the fight
    // again.
    presenting_ = false;
    GameBeginManager::isStop = false;
}

} // namespace game
