// The arena catalogue: every template is its own place (no two share their ground recipe
// and their hazards, nor their scenery), every background number is used once and names a
// picture, every hazard is in some arena, and the rows the bootstrap singles out keep what
// it relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/Backgrounds.h"
#include "game/match/GameBeginManager.h"

using namespace content::arenas;
using game::GameBeginManager;

namespace {

// Everything of the ground and the hazards, as one comparable value.
auto playKey(const ArenaRow& r) {
    const Geometry& g = r.geometry;
    const Hazards& h = r.hazards;
    return std::make_tuple(int(g.recipe), g.width, int(g.ends), g.pit, int(g.pitDanger), g.steps, g.stepHeight, g.rise,
                           g.ceilingSpikes, g.friction, g.islets, h.mines, h.breakables, h.fallingBlocks,
                           h.movingPlatforms, h.pillars, h.movingSaw, h.trains, h.meteorInterval, h.timeBombs,
                           h.buildings, h.conveyor);
}

// Which hazards a row has, as a set of names.
std::set<std::string> hazardKinds(const ArenaRow& r) {
    const Hazards& h = r.hazards;
    std::set<std::string> k;
    if (h.mines) k.insert("mines");
    if (h.breakables) k.insert("breakable blocks");
    if (h.fallingBlocks) k.insert("falling blocks");
    if (h.movingPlatforms) k.insert("moving platforms");
    if (h.pillars) k.insert("pillars");
    if (h.movingSaw) k.insert("moving saw");
    if (h.trains) k.insert("trains");
    if (h.meteorInterval > 0 && h.meteorPool > 0) k.insert("object rain");
    if (h.timeBombs) k.insert("countdown bombs");
    if (h.buildings) k.insert("building pieces");
    if (h.conveyor) k.insert("conveyors");
    return k;
}

} // namespace

TEST(ArenaCatalogue, EveryTemplateIsItsOwnPlace) {
    for (int a = 1; a <= kTemplateCount; ++a) {
        const ArenaRow& ra = arenaRow(a);
        EXPECT_EQ(ra.templateNumber, a);
        for (int b = a + 1; b <= kTemplateCount; ++b) {
            const ArenaRow& rb = arenaRow(b);
            EXPECT_NE(playKey(ra), playKey(rb)) << "Map" << a << " and Map" << b << " play alike";
            EXPECT_NE(int(ra.scenery), int(rb.scenery)) << "Map" << a << " and Map" << b << " share their scenery";
            EXPECT_STRNE(ra.name, rb.name);
        }
    }
}

TEST(ArenaCatalogue, NoTwoTemplatesShareTheirLayoutAndHazardSet) {
    std::set<std::tuple<int, int, int, bool, int, std::set<std::string>>> seen;
    for (int k = 1; k <= kTemplateCount; ++k) {
        const ArenaRow& r = arenaRow(k);
        const Geometry& g = r.geometry;
        auto key = std::make_tuple(int(g.recipe), int(g.ends), int(g.pitDanger), g.islets, (g.steps > 0) - (g.steps < 0),
                                   hazardKinds(r));
        EXPECT_TRUE(seen.insert(key).second) << "Map" << k << " repeats the recipe, dangers and hazards of another";
    }
}

TEST(ArenaCatalogue, BackgroundNumbersAreEachUsedOnceAndNameAPicture) {
    std::set<int> used;
    const auto& pictures = mapBackgrounds()._mapBackgrounds;
    for (int k = 1; k <= kTemplateCount; ++k) {
        int n = arenaRow(k).bgNum;
        EXPECT_TRUE(used.insert(n).second) << "background " << n << " twice";
        ASSERT_GE(n, 0);
        ASSERT_LT(size_t(n), pictures.size());
        EXPECT_NE(pictures[size_t(n)], nullptr);
        EXPECT_FALSE(pictures[size_t(n)]->layers().empty());
    }
    // The numbers the skin offer stays away from belong to arenas whose hazards run from the start.
    for (int n : {2, 13, 14}) EXPECT_TRUE(used.count(n)) << n;
}

TEST(ArenaCatalogue, EveryHazardIsInSomeArena) {
    std::set<std::string> all;
    for (int k = 1; k <= kTemplateCount; ++k)
        for (const std::string& h : hazardKinds(arenaRow(k))) all.insert(h);
    for (const char* h : {"mines", "breakable blocks", "falling blocks", "moving platforms", "pillars", "moving saw",
                          "trains", "object rain", "countdown bombs", "building pieces", "conveyors"})
        EXPECT_TRUE(all.count(h)) << h;
}

TEST(ArenaCatalogue, TheRowsTheBootstrapSinglesOutKeepWhatItReliesOn) {
    auto rowOfIndex = [](int index) { return arenaRow(GameBeginManager::arena(index).templateNumber); };
    // Always played with health bars: the closed ring, where nothing knocks out.
    EXPECT_EQ(rowOfIndex(22).geometry.recipe, Recipe::Ring);
    EXPECT_EQ(rowOfIndex(22).geometry.ends, Danger::None);
    // The arenas without boundary walls float over the void: what falls past the sides is out.
    for (int index : {28, 29}) EXPECT_EQ(rowOfIndex(index).geometry.ends, Danger::Void) << index;
    // The arena with the raised roof is the one whose lifts climb highest.
    const ArenaRow& tall = rowOfIndex(16);
    float highest = 0;
    for (int k = 1; k <= kTemplateCount; ++k)
        if (arenaRow(k).hazards.movingPlatforms)
            highest = std::max(highest, arenaRow(k).hazards.platformAt.y + arenaRow(k).hazards.platformLeg.y);
    EXPECT_EQ(tall.hazards.platformAt.y + tall.hazards.platformLeg.y, highest);
    // Every index but 21 has a template, each template one index.
    std::set<int> templates;
    for (int i = 0; i < GameBeginManager::kArenaCount; ++i) {
        int t = GameBeginManager::arena(i).templateNumber;
        if (i == GameBeginManager::kNoArena) {
            EXPECT_EQ(t, 0);
            continue;
        }
        EXPECT_TRUE(templates.insert(t).second);
        EXPECT_EQ(arenaIndexOf(t), i);
    }
    EXPECT_EQ(templates.size(), size_t(kTemplateCount));
}
