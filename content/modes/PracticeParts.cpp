// The practice arena in the fight scene: the weapon blue practises with (a catalogue row, or
// a weapon no row uses, by name), the training dummy or the AI at the chosen level, the pool
// of damage numbers that float up from each hit, and the chooser under the top strip: the
// weapon with its arrows, the opponent, and the way back to the menu.
#include <string>
#include <vector>

#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/modes/Modes.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/ComponentsByName.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/modes/PracticeArena.h"
#include "game/weapons/WeaponManager.h"

namespace content {
namespace {

using namespace eng;

struct PracticeTuning {
    int numberPool = 12;            // damage numbers on screen at once
    float numberSize = 1.3f;        // world height of a damage number
    Color numberColour = palette::Gold;
    Color shadowColour{0.08f, 0.06f, 0.10f, 0.85f};
    Vec2 shadowOffset{0.07f, -0.07f};
    int numberOrder = 400;          // over the fighters, the weapons and their sparks
    float panelDrop = 112;          // under the top strip's health bars and scores
    Vec2 panelSize{646, 58};
    float arrow = 44;
    float nameWidth = 270;
    float opponentWidth = 240;
    Color panel = palette::Panel;
};

// Where the practice's weapon comes from: a row (its number, 0 for one drawn) or a component
// no row uses, which takes the place of the sword's row.
struct WeaponChoice {
    int row = 1;
    std::string component;
};

WeaponChoice resolve(const std::string& name) {
    WeaponChoice c;
    std::string why;
    const int n = weapons::weaponNumber(name, &why);
    if (n >= 0) {
        c.row = n;
    } else if (weapons::buildsComponent(name)) {
        c.component = name;
    } else {
        logWarn("practice", "no weapon called " + name + " (" + why + "): the practice takes the sword");
    }
    return c;
}

void damageNumbers(Scene& scene, game::PracticeArena& arena, const PracticeTuning& t) {
    SceneObject* root = scene.createObject("Damage Numbers");
    for (int i = 0; i < t.numberPool; ++i) {
        SceneObject* o = scene.createObject("Damage Number", root);
        auto& text = o->addComponent<TextMesh>();
        text.characterSize = t.numberSize;
        text.color = t.numberColour;
        text.sortingOrder = t.numberOrder;
        text.text.reserve(15);
        // A dark copy just behind and below: the number reads over sky, ground and sparks.
        SceneObject* s = scene.createObject("Damage Shadow", o);
        s->transform().setLocalPosition({t.shadowOffset.x, t.shadowOffset.y, 0});
        auto& shadow = s->addComponent<TextMesh>();
        shadow.characterSize = t.numberSize;
        shadow.color = t.shadowColour;
        shadow.sortingOrder = t.numberOrder - 1;
        shadow.text.reserve(15);
        arena.numbers.push_back(&text);
        arena.shadows.push_back(&shadow);
        o->setActive(false);
    }
}

void chooser(Scene& scene, game::PracticeArena& arena, const PracticeTuning& t) {
    SceneObject* canvas = ui::canvas(scene, "Practice Canvas", 15);
    SceneObject* panel = ui::panel(scene, canvas, "Practice Panel", ui::Anchor::top(), {0, -t.panelDrop},
                                   t.panelSize, t.panel);
    const float h = t.panelSize.y - 12;
    float x = -t.panelSize.x * 0.5f + 8;
    auto place = [&x](float w) {
        const float centre = x + w * 0.5f;
        x += w + 8;
        return centre;
    };
    ui::button(scene, panel, "Practice Weapon-", "<", ui::Anchor::centre(), {place(t.arrow), 0}, {t.arrow, h},
               [&arena] { arena.nextWeapon(-1); }, palette::Button);
    arena.weaponLabel = &ui::label(scene, panel, "Practice Weapon", game::PracticeArena::weapon, ui::Anchor::centre(),
                                   {place(t.nameWidth), 0}, {t.nameWidth, h}, 22, palette::Gold);
    ui::button(scene, panel, "Practice Weapon+", ">", ui::Anchor::centre(), {place(t.arrow), 0}, {t.arrow, h},
               [&arena] { arena.nextWeapon(1); }, palette::Button);
    eng::Button& versus =
        ui::button(scene, panel, "Practice Opponent", "", ui::Anchor::centre(), {place(t.opponentWidth), 0},
                   {t.opponentWidth, h}, [&arena] { arena.nextOpponent(); }, palette::Red);
    arena.opponentLabel = versus.object().getComponentInChildren<Text>(true);
    // What to do here, on a pill of its own: the arenas' skies behind it are often light.
    SceneObject* hint = ui::panel(scene, canvas, "Practice Hint Backing", ui::Anchor::top(),
                                  {0, -t.panelDrop - t.panelSize.y - 8}, {720, 32}, palette::Panel);
    hint->getComponent<Image>()->raycastTarget = false;
    ui::label(scene, hint, "Practice Hint", "HOLD THE STICK OUT TO CHARGE, LET GO FOR THE POWER MOVE  -  ESC: MENU",
              ui::Anchor::centre(), {0, 0}, {700, 26}, 15, palette::Text);
}

// Every weapon the arena offers: the catalogue's rows, then the components no row uses that
// can be built by name.
std::vector<std::string> practiceWeapons() {
    std::vector<std::string> names;
    for (const weapons::CatalogueRow& r : weapons::catalogue()) names.emplace_back(r.name);
    for (const weapons::CatalogueRow& r : weapons::componentsWithoutRow())
        if (weapons::buildsComponent(r.name)) names.emplace_back(r.name);
    return names;
}

} // namespace

void wirePractice(Scene& scene, FightRefs& refs) {
    const PracticeTuning t;
    game::GameManager* gm = game::GameManager::instance;
    game::WeaponManager* wm = scene.findObjectOfType<game::WeaponManager>(true);
    const WeaponChoice choice = resolve(game::PracticeArena::weapon);
    // The chooser shows a row by its name, whether it was asked for by number or by name.
    if (choice.component.empty())
        game::PracticeArena::weapon = choice.row > 0 ? weapons::catalogueRow(choice.row).name : "random";
    const bool dummy = game::PracticeArena::opponent == game::PracticeArena::kDummy;
    if (gm) {
        gm->weaponB = choice.component.empty() ? choice.row : 1;
        // The dummy's row is put away at once (nothing is drawn for it); the AI draws its own.
        gm->weaponR = dummy ? 1 : 0;
    }

    auto& arena = scene.createObject("Practice Arena")->addComponent<game::PracticeArena>();
    arena.weapons = wm;
    arena.row = choice.component.empty() ? choice.row : 1;
    arena.component = choice.component;
    arena.redDriver = refs.red.driver;
    arena.weaponNames = practiceWeapons();
    damageNumbers(scene, arena, t);
    chooser(scene, arena, t);
    // The chooser names the weapon and the opponent where the match's names would come up
    // (which would name the dummy's put-away row).
    if (SceneObject* names = scene.findIncludingInactive("Match Names")) names->setActive(false);
}

} // namespace content
