#pragma once
// The practice arena: the blue fighter with any weapon of the game (a catalogue row, or a
// weapon component no row uses, by its name) against a training dummy or the AI at a chosen
// level, with the damage of every hit floating up from where it landed. Nobody's match: no
// coins, progress, analytics or ads follow from it, and nothing is stored.
//
// The choice lives in the statics below for the whole practice (every round reloads the
// fight scene); begin() starts one, the menu's creation ends it. The fight scene's builder
// (content) resolves the weapon's name and hands this component what it needs: the row's
// number or the component's name, the dummy's driver, and the pool of damage numbers.
//
// The dummy is the red fighter with its weapon put away and its driver held still: it stands
// (its arm tip is held where it stood at the start, the body hangs from it as ever, so a hit
// swings it about but never carries it off) and takes hits; it never chases, blocks, jumps or
// attacks. The round rules are the duel's: a knock-out or an emptied
// bar decides a round, and the next round brings a fresh dummy.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameStatics.h"

namespace eng {
class Text;
class TextMesh;
} // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class WeaponManager;

class PracticeArena : public eng::Component {
public:
    static constexpr int kDummy = 0;          // the opponent: the training dummy, else an AI level 1 to 9
    static constexpr float kRiseSpeed = 1.6f; // units per second a damage number climbs
    static constexpr float kNumberLife = 1.1f;// seconds a damage number shows
    static constexpr float kFadeFrom = 0.45f; // of its life: where it starts to fade
    static constexpr float kSpacing = 1.1f;   // between numbers stacked over one spot, units

    // The practice in progress (kept over the round reloads of the fight scene).
    static inline bool on = false;
    static inline std::string weapon = "sword";   // a catalogue row's name or a component's
    static inline int opponent = kDummy;
    static inline const ResetBetweenRuns statics_{on, weapon, opponent};

    // Starts a practice fight from the match configuration `gm` (the menu's button, the
    // command line): blue with `weaponName` (the builder checks it), against `opponentLevel`.
    static void begin(GameManager& gm, const std::string& weaponName, int opponentLevel);
    // The menu's creation: the practice is over.
    static void end() { on = false; }

    // The damage of a hit as a player reads it: the share of a full bar, in percent, one
    // decimal under 10 ("3.3", "12").
    static std::string damageText(float damage);

    // Scene values, set by the builder.
    WeaponManager* weapons = nullptr;
    int row = 1;                         // the catalogue row blue holds (for a component: the row put away)
    std::string component;               // the component blue fights with instead of the row, "" for none
    PlayerDirection* redDriver = nullptr;
    std::vector<eng::TextMesh*> numbers; // the pool of damage numbers, switched off
    std::vector<eng::TextMesh*> shadows; // each number's shadow (a child of it), or none
    std::vector<std::string> weaponNames;// every weapon the arena offers, in the chooser's order
    eng::Text* weaponLabel = nullptr;
    eng::Text* opponentLabel = nullptr;

    // A hit of the blue side's weapon that took `damage` at `at`: a number rises from there.
    void showDamage(float damage, eng::Vec2 at);
    // The chooser: the next weapon (step +1 or -1) or opponent; the practice starts again.
    void nextWeapon(int step);
    void nextOpponent();
    // Back to the menu (Escape, the back button, the arena's own button): no ad on the way.
    void leave();

    // Read-backs for the HUD and tests.
    const std::vector<eng::SceneObject*>& componentObjects() const { return componentObjects_; }
    static std::string opponentName(int level);
    // A weapon's name as the chooser shows it: "two-player-sword" is "TWO PLAYER SWORD".
    static std::string shownName(const std::string& name);

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void fightWithComponent();
    void standTheDummy();
    void restart();

    struct Floating {
        eng::TextMesh* text = nullptr;
        eng::TextMesh* shadow = nullptr;
        float age = 0;
        eng::Color colour, shadowColour;
    };
    std::vector<Floating> floating_;
    size_t next_ = 0;
    std::vector<eng::SceneObject*> componentObjects_;
    eng::Vec2 dummyStands_;        // where the dummy's arm tip is held
    bool holdDummy_ = false;
    bool exitPromptOff_ = false;   // this arena switched the quit prompt off (and gives it back)
};

} // namespace game
