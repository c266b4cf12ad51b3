// Tournament play in the fight scene: the round indicator under the round scores, with the
// number of the round about to be played and a row of three markers for each side.
#include "content/FightRefs.h"
#include "content/Palette.h"
#include "content/modes/Modes.h"
#include "engine/core/Scene.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/TournamentGameplay.h"

namespace content {
namespace {

using namespace eng;

struct IndicatorTuning {
    Vec2 panelSize{270, 104};
    float panelDrop = 112;     // under the round scores
    float bannerGap = 8;       // the opening banner goes under the indicator, over the fighters
    float slotGap = 40;
    float slotSize = 26;
    Color slotRing{1, 1, 1, 0.25f};
    Color won = palette::Gold;
    Color cpuWon{0.30f, 0.85f, 0.45f};
    Color lost{0.85f, 0.18f, 0.20f};
};

// One side's row: empty slots, and over each the marker of a won and of a lost round.
void markerRow(Scene& scene, SceneObject* panel, const char* who, float y, Color ifWon, Color ifLost,
               std::array<SceneObject*, 3>& wonMarkers, std::array<SceneObject*, 3>& lostMarkers,
               const IndicatorTuning& t) {
    ui::label(scene, panel, std::string(who) + " Row", who, ui::Anchor::centre(), {-90, y}, {80, 26}, 18,
              palette::TextDim);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{-6 + float(i) * t.slotGap, y};
        const std::string slot = std::string(who) + " Round " + std::to_string(i + 1);
        ui::panel(scene, panel, slot, ui::Anchor::centre(), at, {t.slotSize, t.slotSize}, t.slotRing, Shape::ring(1, 4));
        wonMarkers[size_t(i)] = ui::panel(scene, panel, slot + " Won", ui::Anchor::centre(), at,
                                          {t.slotSize - 6, t.slotSize - 6}, ifWon, Shape::circle(1));
        lostMarkers[size_t(i)] = ui::panel(scene, panel, slot + " Lost", ui::Anchor::centre(), at,
                                           {t.slotSize - 6, t.slotSize - 6}, ifLost, Shape::circle(1));
        wonMarkers[size_t(i)]->setActive(false);
        lostMarkers[size_t(i)]->setActive(false);
    }
}

} // namespace

void wireTournament(Scene& scene, FightRefs&) {
    const IndicatorTuning t;
    SceneObject* canvas = ui::canvas(scene, "Tournament Canvas", 15);
    SceneObject* root = scene.createObject("TournamentGameplay");
    auto& g = root->addComponent<game::TournamentGameplay>();
    g.roundScr = ui::panel(scene, canvas, "Round Indicator", ui::Anchor::top(), {0, -t.panelDrop}, t.panelSize,
                           palette::Panel);
    // The level being played (its number), the round about to be played (its bars).
    ui::label(scene, g.roundScr, "Level Label", "LEVEL " + std::to_string(game::LevelLockSystem::mapValue),
              ui::Anchor::top(), {-58, -8}, {140, 30}, 20, palette::Gold);
    ui::label(scene, g.roundScr, "Round Label", "ROUND", ui::Anchor::top(), {34, -8}, {110, 30}, 20, palette::Text);
    g.roundText = pictureFrame(scene, g.roundScr, "Round Number", ui::Anchor::top(), {100, -12}, {40, 22});
    for (int r = 1; r <= 3; ++r) g.roundSpr.push_back(roundPicture(r));
    game::showPicture(g.roundText, g.roundSpr[0]);
    // The player's row: gold for a won round, red for a lost one; the AI's row the other way.
    markerRow(scene, g.roundScr, "YOU", -6, t.won, t.lost, g._yellowCir, g._redCir2, t);
    markerRow(scene, g.roundScr, "CPU", -36, t.cpuWon, t.lost, g._greenCir2, g._redCir, t);
    g.roundScr->setActive(false);
    placeMatchBanner(scene, ui::Anchor::top(), {0, -(t.panelDrop + t.panelSize.y + t.bannerGap)});
}

} // namespace content
