#include "game/modes/PracticeArena.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/ExitCanvas.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/weapons/WeaponManager.h"

namespace game {
namespace {

// The objects of catalogue row `number` of one side, switched off (a weapon put away).
void putAway(WeaponManager& wm, int number, bool red) {
    if (number < 1 || number > WeaponManager::kWeaponCount) return;
    const WeaponManager::Row& r = WeaponManager::row(number);
    for (WeaponManager::Slot slot : red ? r.red : r.blue)
        if (slot) setActive(wm.*slot, false);
}

} // namespace

void PracticeArena::begin(GameManager& gm, const std::string& weaponName, int opponentLevel) {
    on = true;
    weapon = weaponName;
    opponent = std::clamp(opponentLevel, kDummy, 9);
    ForOnlineMOde::ischeckOnlinemode = false;
    SelectItemsScript::ischeckTournament = false;
    gm.Survival = false;
    gm.TwoPlayerSurvival = false;
    gm.RandomSameWeapon = false;
    gm.OnePlayer = true;
    if (opponent != kDummy) gm.AiLevel = opponent;
    gm.player2Te = opponentName(opponent);
    gm._FightFun();
    gm.HBtn();   // the fight's home button, as every start brings it
}

std::string PracticeArena::damageText(float damage) {
    const float percent = damage * 100.0f;
    char buffer[16];
    if (percent < 9.95f) std::snprintf(buffer, sizeof buffer, "%.1f", double(percent));
    else std::snprintf(buffer, sizeof buffer, "%d", int(std::lround(percent)));
    return buffer;
}

std::string PracticeArena::shownName(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = c == '-' ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string PracticeArena::opponentName(int level) {
    if (level == kDummy) return "TRAINING DUMMY";
    return "AI " + std::to_string(level) + " - " + GameManager::levelName(level);
}

void PracticeArena::start() {
    floating_.clear();
    for (size_t i = 0; i < numbers.size(); ++i) {
        eng::TextMesh* t = numbers[i];
        if (!t) continue;
        eng::TextMesh* s = i < shadows.size() ? shadows[i] : nullptr;
        floating_.push_back({t, s, kNumberLife, t->color, s ? s->color : eng::Color::clear()});
        t->object().setActive(false);
    }
    if (weapons && !component.empty()) fightWithComponent();
    if (opponent == kDummy) standTheDummy();
    // The back key leaves the practice for the menu here, instead of the quit prompt.
    if (ExitCanvas::instance && ExitCanvas::instance->enabled()) {
        ExitCanvas::instance->setEnabled(false);
        exitPromptOff_ = true;
    }
    RoundLog::hitLanded = [this](bool red, float damage, eng::Vec2 at) {
        if (!red) showDamage(damage, at);
    };
    // A weapon drawn for the practice is shown by its name.
    if (weaponLabel) weaponLabel->text = shownName(weapon);
    if (weaponLabel && weapons && weapon == "random" && weapons->Choose1 != WeaponManager::kNoPick &&
        size_t(weapons->Choose1) < weaponNames.size())
        weaponLabel->text = "? " + shownName(weaponNames[size_t(weapons->Choose1)]);
    if (opponentLabel) opponentLabel->text = opponentName(opponent);
}

// The row the selection activated goes away and the component takes its place, wired to the
// same side as a row would be.
void PracticeArena::fightWithComponent() {
    putAway(*weapons, row, false);
    if (!weapons->buildComponent) {
        eng::logWarn("practice", "the fight scene builds no weapon by name: " + component + " stays away");
        return;
    }
    componentObjects_ = weapons->buildComponent(*weapons, component, false);
    if (componentObjects_.empty()) eng::logWarn("practice", "no weapon called " + component);
    for (eng::SceneObject* o : componentObjects_) setActive(o, true);
}

// The dummy holds no weapon and its driver stands still: no decisions (the AI's routine is
// cancelled), no abilities, an arm tip held where it is.
void PracticeArena::standTheDummy() {
    if (weapons) {
        const GameManager* gm = findGameManager(scene());
        putAway(*weapons, gm ? gm->weaponR : 0, true);
        if (weapons->Choose2 != WeaponManager::kNoPick) putAway(*weapons, weapons->Choose2 + 1, true);
    }
    if (!redDriver) return;
    runtime().scheduler().cancelAll(redDriver);
    redDriver->IsHuman = false;
    redDriver->speed = 0;
    redDriver->Devx = redDriver->Devy = 0;
    if (redDriver->rb) {
        dummyStands_ = redDriver->rb->position();
        holdDummy_ = true;
    }
}

void PracticeArena::showDamage(float damage, eng::Vec2 at) {
    if (damage <= 0 || floating_.empty()) return;
    // A number comes up over those still rising from about the same spot: a flurry of hits
    // on one place stays a readable column.
    eng::Vec2 place{at.x, at.y + 0.3f};
    for (const Floating& g : floating_) {
        if (g.age >= kNumberLife) continue;
        const eng::Vec3 p = g.text->object().transform().position();
        if (std::fabs(p.x - place.x) < kSpacing * 1.6f && p.y > place.y - kSpacing) place.y = std::max(place.y, p.y + kSpacing);
    }
    Floating& f = floating_[next_];
    next_ = (next_ + 1) % floating_.size();
    f.age = 0;
    f.text->text = damageText(damage);
    f.text->color = f.colour;
    if (f.shadow) {
        f.shadow->text = f.text->text;
        f.shadow->color = f.shadowColour;
    }
    f.text->object().transform().setPosition({place.x, place.y, 0});
    f.text->object().setActive(true);
}

void PracticeArena::fixedUpdate() {
    // After the driver's own move of this step: the legs' walk would carry the dummy off.
    if (holdDummy_ && redDriver && redDriver->rb) redDriver->rb->movePosition(dummyStands_);
    const float dt = runtime().clock().fixedDeltaTime();
    for (Floating& f : floating_) {
        if (f.age >= kNumberLife) continue;
        f.age += dt;
        eng::Transform& t = f.text->object().transform();
        const eng::Vec3 p = t.position();
        t.setPosition({p.x, p.y + kRiseSpeed * dt, p.z});
        const float fade = (f.age / kNumberLife - kFadeFrom) / (1 - kFadeFrom);
        const float left = std::clamp(1 - fade, 0.0f, 1.0f);
        f.text->color = f.colour.withAlpha(f.colour.a * left);
        if (f.shadow) f.shadow->color = f.shadowColour.withAlpha(f.shadowColour.a * left);
        if (f.age >= kNumberLife) f.text->object().setActive(false);
    }
}

void PracticeArena::update() {
    eng::Input& in = runtime().input();
    if (!in.backPressed()) return;
    in.takeBackPress();
    leave();
}

void PracticeArena::nextWeapon(int step) {
    if (weaponNames.empty()) return;
    auto at = std::find(weaponNames.begin(), weaponNames.end(), weapon);
    const int n = int(weaponNames.size());
    const int i = at == weaponNames.end() ? 0 : int(at - weaponNames.begin());
    weapon = weaponNames[size_t(((i + step) % n + n) % n)];
    restart();
}

void PracticeArena::nextOpponent() {
    opponent = opponent >= 9 ? kDummy : opponent + 1;
    if (GameManager* gm = findGameManager(scene())) {
        if (opponent != kDummy) gm->AiLevel = opponent;
        gm->player2Te = opponentName(opponent);
    }
    restart();
}

// The same practice with the new choice, from a fresh fight scene.
void PracticeArena::restart() {
    if (GameManager* gm = findGameManager(scene())) {
        gm->nombreParty = gm->GaucheVictory = gm->DroiteVictory = 0;
    }
    runtime().scenes().load(scene().name());
}

void PracticeArena::leave() {
    if (GameManager* gm = findGameManager(scene())) setActive(gm->home, false);
    runtime().scenes().load(names::MenuScene);
}

void PracticeArena::onDestroy() {
    if (exitPromptOff_ && ExitCanvas::instance) ExitCanvas::instance->setEnabled(true);
    exitPromptOff_ = false;
    RoundLog::hitLanded = nullptr;
}

} // namespace game
