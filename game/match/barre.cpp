/*
 * Turns a bar's health into what is seen and into the end of a round. Each fixed step runs in
 * order: a pending revive, the hit indicator, the reload countdown, the empty check, then the
 * bar's own shape. STOP keeps one bar from ending twice, while decideRound settles which of
 * several endings counts.
 */
#include "game/match/barre.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"
#include "game/match/RoundDecided.h"
#include "game/match/endgame.h"

namespace game {
namespace {

eng::SceneObject* findAny(eng::Scene& s, const char* name) {
    eng::SceneObject* o = s.find(name);
    return o ? o : s.findIncludingInactive(name);
}

void freezeHead(eng::Scene& s, const char* name) {
    if (eng::SceneObject* h = s.find(name))
        if (auto* rb = h->getComponent<eng::RigidBody>()) rb->setConstraints(eng::FreezeAll);
}

} // namespace

void barre::start() {
    eng::Scene& s = scene();
    OptionPlay = findGameManager(s);
    TimeDisappeair = kIndicatorSteps;
    HeightBarre = transform().localScale().y;
    EndMessage = findAny(s, names::EndMessage);
    ischeckAd = false;
    ischeckAd2 = false;
    if (!SurvivalModeOff) showBestScore();
}

void barre::fixedUpdate() {
    // Runs ahead of the empty check, so a revived bar is full again before it is tested.
    if (RewardDisplay) applyRevive();
    hitIndicator();

    if (timeToReset > 1) {
        int before = timeToReset;
        timeToReset -= 1;
        // From 200 the load comes 198 steps later; testing for exactly 3 makes it fire once per
        // countdown, and a value of 0 or 1 leaves the countdown idle.
        if (before == 3) runtime().scenes().load(scene().name());
    }

    if (Hp <= 0) {
        Hp = 0;
        if (!STOP) emptied();
        // Polled on every step at zero health, so the result buttons keep answering after STOP is
        // set.
        for (const eng::Touch& t : runtime().input().touches())
            if (t.phase == eng::TouchPhase::Began) finPartie(t.position);
    }
    if (!SurvivalModeOff) showSurvivalScore();

    // For a bar one unit wide the left end stays at -0.5: Hp 0.5 gives centre -0.25 and half-width
    // 0.25.
    transform().setLocalPosition({Hp * 0.5f - 0.5f, 0, 0});
    transform().setLocalScale({Hp, HeightBarre, 0});
}

// Visible for 100 physics steps after the last change of Hp, then hidden until the next.
void barre::hitIndicator() {
    if (Hp != HpMemo) {
        HpMemo = Hp;
        TimeDisappeair = kIndicatorSteps;
    } else if (TimeDisappeair < 1) {
        // The red sprite's alpha stands for both, so without that sprite neither is changed.
        if (TexteRouge && TexteRouge->color.a != 0) setIndicatorAlpha(0);
        return;
    }
    TimeDisappeair -= 1;
    if (TexteRouge && TexteRouge->color.a != 1) setIndicatorAlpha(1);
}

void barre::setIndicatorAlpha(float a) {
    if (TexteVert) TexteVert->color = TexteVert->color.withAlpha(a);
    if (TexteRouge) TexteRouge->color = TexteRouge->color.withAlpha(a);
}

void barre::emptied() {
    // A survival bar ends the run, not the round; so does either bar of a two-player run.
    if (!SurvivalModeOff || (OptionPlay && OptionPlay->TwoPlayerSurvival)) {
        survivalEmptied();
        return;
    }
    freezeHead(scene(), names::Blue.head);
    endDuelRound();
    STOP = true;
}

void barre::endDuelRound() {
    eng::Scene& s = scene();
    // Comes before the decision check, so the red head stops even when something else has already
    // decided the round.
    freezeHead(s, names::Red.head);
    // A round already decided (a knock-out, the other bar) counts nothing more.
    if (!decideRound(*this)) return;
    auto* banner = EndMessage ? EndMessage->getComponent<eng::SpriteRenderer>() : nullptr;
    closeKnockouts(s);
    if (banner) {
        banner->setEnabled(true);
        eng::SceneObject* winner = s.find(names::side(!playerOne).head);
        auto* head = winner ? winner->getComponent<eng::SpriteRenderer>() : nullptr;
        if (head) banner->color = head->color.withAlpha(1);
    }
    timeToReset = kResetSteps;
    if (OptionPlay) {
        // playerOne true means the red fighter's bar ran out, so GaucheVictory counts blue's wins.
        if (playerOne) OptionPlay->GaucheVictory += 1;
        else OptionPlay->DroiteVictory += 1;
    }
    eng::SceneObject* loserHead = s.find(names::side(playerOne).head);
    CheckWinner(loserHead ? loserHead->parent() : nullptr);
    if (EndMessage && !EndMessage->children().empty()) EndMessage->children().front()->setActive(true);
}

void barre::CheckWinner(eng::SceneObject* loser) { checkWinnerRound(*this, EndMessage, loser, kHealthBarTexts); }

} // namespace game
