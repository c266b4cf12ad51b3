/*
 * Turns a fighter's contact with a knock-out object into a finished round. The collision and
 * trigger handlers pass the touching object and the losing root to contact, whose layer tests pick
 * the side, and decideRound lets one contact through. CheckWinner then logs and announces the
 * result, the knock-out colliders are disabled, both heads are frozen, and timeToReset starts the
 * countdown that fixedUpdate runs down to the scene reload. checkWinnerRound works from its
 * arguments and the game's shared statics, so a caller other than endgame can use it too.
 */
#include "game/match/endgame.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/ads/AdCaller.h"
#include "game/analytics/AMAnalytics.h"
#include "game/fighters/AiSetup.h"
#include "game/match/GameManager.h"
#include "game/match/RoundDecided.h"
#include "game/match/RoundLog.h"
#include "game/match/TournamentRounds.h"
#include "game/match/TransitionScene.h"
#include "game/match/barre.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/MatchMode.h"
#include "game/modes/PracticeArena.h"
#include "game/weapons/melee/Boot.h"

namespace game {
namespace {

void setResultText(eng::SceneObject* endMessage, const std::string& text) {
    if (!endMessage || endMessage->children().empty()) return;
    // Only the first child is written. A TextMesh on it wins over a Text, and a child with neither
    // leaves the result unwritten.
    eng::SceneObject* child = endMessage->children().front();
    if (auto* tm = child->getComponent<eng::TextMesh>()) tm->text = text;
    else if (auto* t = child->getComponent<eng::Text>()) t->text = text;
}

// The result's panel is edged in the winner's colour (its head's), whichever way the round
// ended: the knock-out and the emptied bar show the same look.
void markWinner(eng::Scene& scene, eng::SceneObject* endMessage, bool blueLost) {
    if (!endMessage || endMessage->children().empty()) return;
    eng::Transform* accent = endMessage->children().front()->transform().find("End Accent");
    auto* edge = accent ? accent->object().getComponent<eng::SpriteRenderer>() : nullptr;
    // The head looked up is the winner's, not the loser's: "Tete (3)" when blue lost, "Tete"
    // otherwise.
    eng::SceneObject* head = scene.find(blueLost ? "Tete (3)" : "Tete");
    auto* headSprite = head ? head->getComponent<eng::SpriteRenderer>() : nullptr;
    // Alpha is forced to 1 so that a partly transparent head still gives an opaque edge.
    if (edge && headSprite) edge->color = headSprite->color.withAlpha(1);
}

// A null clip is replaced by the one the runtime's audio finds under `name`. The sound goes
// through the AudioSource of the result object, so without endMessage there is no jingle.
void playJingle(eng::Component& caller, eng::SceneObject* endMessage, eng::AudioClip* clip, const char* name) {
    if (!clip) clip = caller.runtime().audio().clip(name);
    if (endMessage) playOneShot(endMessage->getComponent<eng::AudioSource>(), clip);
}

std::string levelValue(Store& store) { return "Level " + std::to_string(store.get(keys::Levels)); }

void reportLose(Store& store) {
    if (AMAnalytics::inst) AMAnalytics::inst->ReportEvent("LevelLose", levelValue(store));
}

void reportWin(Store& store) {
    if (!AMAnalytics::inst) return;
    // The event goes out before the level is raised: a win at level 4 is reported as "Level 4",
    // and then 5 is stored.
    AMAnalytics::inst->ReportEvent("LevelWin", levelValue(store));
    store.add(keys::Levels, 1);
}

void requestInterstitial() {
    if (AdCaller::_inst) AdCaller::_inst->callads();
}

// handOver is an optional hook. Without it the result only leaves a debug line.
void handOverToTournament(bool playerWon) {
    if (TournamentRounds::handOver) TournamentRounds::handOver(playerWon);
    else eng::logDebug("round", "tournament round result without a tournament bookkeeping");
}

// The search includes inactive objects, so a hidden bar still gives its Hp. A missing bar, or an
// object without a barre, reads as 1.0.
float healthOf(eng::Scene& scene, const char* bar) {
    eng::SceneObject* o = scene.findIncludingInactive(bar);
    barre* b = o ? o->getComponent<barre>() : nullptr;
    return b ? b->Hp : 1.0f;
}

void freeze(eng::RigidBody* rb) {
    if (rb) rb->setConstraints(eng::FreezeAll);
}

} // namespace

void logDecidedRound(eng::Component& caller, bool blueLost, const char* reason, float score) {
    const GameManager* gm = GameManager::instance;
    RoundResult r;
    // Sides are numbered 0 for blue and 1 for red, so a round lost by blue gives winnerSide 1.
    r.winnerSide = blueLost ? 1 : 0;
    r.reason = reason;
    r.mode = modeName(currentMode());
    r.level = currentLevel();
    r.score = score;
    // The length is counted in clock steps: a clock at 1500 with roundStartStep at 1200 gives 300.
    r.steps = caller.runtime().clock().stepCount() - RoundLog::roundStartStep;
    r.hpBlue = healthOf(caller.scene(), names::Blue.healthBar);
    r.hpRed = healthOf(caller.scene(), names::Red.healthBar);
    if (gm) {
        r.weaponBlue = gm->weaponB;
        r.weaponRed = gm->weaponR;
        // Red has an AI level only in a one-player game, and 0 otherwise. The practice test below
        // may set it back to 0 for the dummy, so it has to come after this line.
        r.aiLevelRed = gm->OnePlayer ? gm->AiLevel : 0;
    }
    r.aiLevelBlue = AiSetup::blueAiLevel;
    if (practising()) {
        r.practiceWeapon = PracticeArena::weapon;
        if (PracticeArena::opponent == PracticeArena::kDummy) r.aiLevelRed = 0;
    }
    RoundLog::report(r);
}

void checkWinnerRound(eng::Component& caller, eng::SceneObject* endMessage, eng::SceneObject* loser,
                      const RoundTexts& texts) {
    // The haptic comes before the checks, so it is felt even when no loser is given.
    caller.runtime().device().haptic(eng::HapticPreset::Failure);
    if (!loser) return;
    const std::string& name = loser->name();
    bool blueLost = name == names::Blue.root;
    bool redLost = name == names::Red.root;
    // A loser that is neither fighter's root ends here, with nothing logged, shown or paid.
    if (!blueLost && !redLost) return;

    GameManager* gm = GameManager::instance;
    // Logged before the mode branches below, which return early, so practice, demo and two-player
    // rounds reach the round log too.
    logDecidedRound(caller, blueLost, texts.reason);
    markWinner(caller.scene(), endMessage, blueLost);
    Store store = storeOf(caller);
    bool tournament = SelectItemsScript::ischeckTournament;
    // The demo (the AI on both sides) is nobody's match: the result reads as between two
    // players, and no coins, progress, analytics or ads follow from it. A tournament still
    // counts its rounds (it stores nothing in the demo).
    // A practice is nobody's match either: the result is shown, nothing follows from it.
    if (practising() && AiSetup::blueAiLevel == 0) {
        setResultText(endMessage, blueLost ? "You Lose!" : "You Win!");
        return;
    }
    // A practice with an AI on the blue side skips the branch above and ends here, with the
    // two-player texts.
    if (AiSetup::blueAiLevel > 0) {
        setResultText(endMessage, blueLost ? texts.blueLost : texts.redLost);
        if (tournament) handOverToTournament(!blueLost);
        return;
    }
    // Without a GameManager the round counts as a two-player one. The one-player branches below
    // use gm without a test and rely on this.
    bool onePlayer = gm && gm->OnePlayer;
    if (!onePlayer) {
        setResultText(endMessage, blueLost ? texts.blueLost : texts.redLost);
        // A two-player round still reports its level, judged from blue's side, but brings no
        // coins, jingle or interstitial.
        if (blueLost) reportLose(store);
        else reportWin(store);
        return;
    }
    if (blueLost) {
        setResultText(endMessage, "You Lose!");
        playJingle(caller, endMessage, gm->youlose, "youlose");
        if (tournament) {
            handOverToTournament(false);
        } else {
            reportLose(store);
            requestInterstitial();
        }
    } else {
        setResultText(endMessage, "You Win!");
        playJingle(caller, endMessage, gm->youwin, "youwin");
        // The coins are added before the tournament test, so a one-player tournament win pays the
        // 100 as well.
        store.add(keys::Coins, endgame::kWinCoins);
        if (tournament) {
            handOverToTournament(true);
        } else {
            reportWin(store);
            requestInterstitial();
        }
    }
}

void closeKnockouts(eng::Scene& scene) {
    scene.forEachObjectOfType<endgame>(
        [](endgame& e) { e.object().forEachComponent<eng::Collider>([](eng::Collider& c) { c.setEnabled(false); }); },
        true);
}

void endgame::start() {
    eng::Scene& s = scene();
    GameManag = findGameManager(s);
    // The prompt and the sticks may be hidden by the layout at this point: look at every object.
    if (!RateButton) RateButton = s.findIncludingInactive(names::RateButton);
    // A field that is already set is kept; the search only fills the null ones.
    if (!RightJoy) RightJoy = s.findIncludingInactive(names::RightJoystick);
    if (!LeftJoy) LeftJoy = s.findIncludingInactive(names::LeftJoystick);
    if (!EndMessage) EndMessage = s.findIncludingInactive(names::EndMessage);
    if (eng::SceneObject* h = s.find(names::Blue.head)) rbjoueur1 = h->getComponent<eng::RigidBody>();
    if (eng::SceneObject* h = s.find(names::Red.head)) rbjoueur2 = h->getComponent<eng::RigidBody>();
}

void endgame::onCollisionEnter(const eng::Collision& c) {
    // The part may be a child of the object that carries the body, so the fighter's root is taken
    // as the parent of the body's object. The trigger handler takes the parent of the touched
    // object itself.
    eng::SceneObject* bodyObj = c.bodyObject ? c.bodyObject : c.gameObject;
    contact(c.gameObject, bodyObj ? bodyObj->parent() : nullptr, false);
}

void endgame::onTriggerEnter(const eng::Collision& c) {
    contact(c.gameObject, c.gameObject ? c.gameObject->parent() : nullptr, true);
}

// Red parts lose for red and blue parts for blue, except the object named SliceTeleportation. A
// boot on RedSpecialWeapon passes only the first test and one on BlueSpecialWeapon only the
// second; on another layer it passes both, and the first one takes the round. decideRound stands
// last in each condition because it claims the round: called earlier, it would use the round up on
// a contact that decides nothing.
void endgame::contact(eng::SceneObject* other, eng::SceneObject* loser, bool trigger) {
    // STOP belongs to this object alone; decideRound is what keeps a second knock-out object from
    // counting the same round.
    if (STOP || !other) return;
    bool boot = other->getComponent<Boot>() != nullptr;
    bool sliced = other->name() == names::SliceTeleportation;
    int layer = other->layer();

    // Each test decides the round only when nothing decided it before (the round is counted
    // once, even for a boot that passes both tests).
    if (((layer == layers::RedParts && !sliced) || (boot && layer != layers::BlueSpecialWeapon)) &&
        decideRound(*this)) {
        CheckWinner(loser);
        decide();
        // The tally follows the layer test and not the loser's name: this branch is red's loss, so
        // GaucheVictory is blue's count.
        if (GameManag) {
            GameManag->nombreParty += 1;
            GameManag->GaucheVictory += 1;
        }
    }
    if (((layer == layers::BlueParts && !sliced) || (boot && layer != layers::RedSpecialWeapon)) &&
        decideRound(*this)) {
        CheckWinner(loser);
        decide();
        if (GameManag) {
            GameManag->nombreParty += 1;
            GameManag->DroiteVictory += 1;
        }
    }
    // A boot on the Untouchable layer has already been through the tests above; decideRound then
    // turns bombContact away, and the round is not counted twice.
    if (trigger && Bomb && layer == layers::Untouchable) bombContact(loser);
}

// A part made untouchable (layer 20) reaching a bomb's blast zone still loses the round.
void endgame::bombContact(eng::SceneObject* loser) {
    if (!loser) return;
    bool blue = loser->name() == names::Blue.root;
    bool red = loser->name() == names::Red.root;
    if (!blue && !red) return;
    // The root's name is checked first, so that a contact with something other than a fighter does
    // not claim the round.
    if (!decideRound(*this)) return;
    eng::logInfo("round", loser->name());
    closeKnockouts(scene());
    setActive(EndMessage && !EndMessage->children().empty() ? EndMessage->children().front() : nullptr, true);
    CheckWinner(loser);
    STOP = true;
    freeze(rbjoueur1);
    freeze(rbjoueur2);
    timeToReset = kResetSteps;
    if (!GameManag) return;
    GameManag->nombreParty += 1;
    // Here the loser's name picks the tally. Blue's loss returns early, so the rating prompt can
    // only follow a round that blue won.
    if (blue) {
        GameManag->DroiteVictory += 1;
        return;
    }
    GameManag->GaucheVictory += 1;
    // The limit itself does not qualify: with 14, the prompt needs nombreParty to be 15 or more
    // and HasRated still 0.
    if (GameManag->nombreParty > kRatingAfterRounds && storeOf(*this).get(keys::HasRated) == 0) showRatingPrompt();
}

// Steps 2 to 4 of a decisive contact: close every knock-out object, show the result, freeze
// the heads and start the reload countdown.
void endgame::decide() {
    closeKnockouts(scene());
    setActive(EndMessage && !EndMessage->children().empty() ? EndMessage->children().front() : nullptr, true);
    STOP = true;
    freeze(rbjoueur1);
    freeze(rbjoueur2);
    timeToReset = kResetSteps;
}

void endgame::showRatingPrompt() {
    if (Yes) Yes->setEnabled(true);
    if (No) No->setEnabled(true);
    // The button's sprite and its slide-in motion.
    if (RateButton)
        for (auto& c : RateButton->components()) c->setEnabled(true);
    setActive(RightJoy, false);
    setActive(LeftJoy, false);
}

void endgame::CheckWinner(eng::SceneObject* loser) {
    // The count is shared by all endgame objects and stops at 4: 3 becomes 4, and 4 stays 4.
    countofpanel = countofpanel < 4 ? countofpanel + 1 : countofpanel;
    checkWinnerRound(*this, EndMessage, loser, kKnockoutTexts);
}

void endgame::fixedUpdate() {
    // The initial value 1 means no countdown is running, and a finished countdown comes to rest
    // there again.
    if (timeToReset < 2) return;
    int before = timeToReset;
    timeToReset -= 1;
    // Counting from 200, the transition objects are switched off on the 160th step, when 40 is
    // reached, and the load is requested on the 198th, when the value goes from 3 to 2. Testing
    // the exact value makes the request happen once.
    if (before == 3) runtime().scenes().load(scene().name());
    if (timeToReset == kTransitionOffAt)
        scene().forEachObjectOfType<TransitionScene>([](TransitionScene& t) { t.object().setActive(false); }, true);
}

} // namespace game
