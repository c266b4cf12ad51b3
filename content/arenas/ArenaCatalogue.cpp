// The catalogue. Fighters spawn 7 units either side of the middle on ground at y = 0, the
// boundary walls stand at x = -24 and 24 and the roof at y = 27 (32 on the arena with the
// raised roof); everything is laid out in those units.
#include "content/arenas/ArenaCatalogue.h"

#include "game/match/GameBeginManager.h"

namespace content::arenas {
namespace {

using eng::Color;
using D = Danger;
using R = Recipe;
using S = Scenery;

// Third palette entry, the hazard colour, of every row that names it, so one change here repaints
// the spikes and saws of all those arenas. Blue is 0.06 above red, which keeps it a cool grey. The
// ground, edge and accent colours are written out in each row, because no two arenas are meant to
// share them through a constant.
constexpr Color kSteel{0.82f, 0.83f, 0.88f};
// The warm counterpart of kSteel, also used only as a hazard colour, in rows 1, 7, 19 and 31. Red
// is the strongest channel and blue the weakest. Rows that name neither constant give their own
// hazard colour, as row 3 does with its brown.
constexpr Color kBone{0.92f, 0.88f, 0.80f};

// clang-format off
const ArenaRow kRows[kTemplateCount] = {
    {1, "Sunset Canyon", S::Mesas, 0,
     {.recipe = R::Flat, .width = 34, .ends = D::Spikes},
     {}, Cacti | Rocks,
     {{0.36f, 0.20f, 0.16f}, {0.80f, 0.50f, 0.34f}, kBone, {0.30f, 0.52f, 0.30f}}},
    {2, "Sky Island", S::CloudBanks, 1,
     {.recipe = R::Islands, .width = 22, .ends = D::Void},
     {.movingPlatforms = 2, .platformAt = {14.5f, -1.5f}, .platformLeg = {0, 5}, .platformLegSteps = 140,
      .platformPauseSteps = 110, .platformWidth = 4},
     Grass | Flowers,
     {{0.34f, 0.26f, 0.20f}, {0.42f, 0.76f, 0.36f}, kSteel, {1.0f, 0.85f, 0.3f}}},
    {3, "Thorn Meadow", S::Hills, 3,
     {.recipe = R::Valley, .width = 32, .ends = D::Spikes, .rise = 1.8f},
     {.mines = 2}, Grass | Flowers,
     {{0.28f, 0.22f, 0.15f}, {0.45f, 0.75f, 0.30f}, {0.30f, 0.22f, 0.18f}, {0.95f, 0.4f, 0.5f}}},
    {4, "Pine Stairs", S::Pines, 4,
     {.recipe = R::Terraces, .width = 38, .ends = D::Spikes, .steps = 2, .stepHeight = -0.8f},
     {.buildings = 2}, Rocks | Mushrooms,
     {{0.26f, 0.20f, 0.14f}, {0.34f, 0.56f, 0.30f}, {0.55f, 0.40f, 0.25f}, {0.85f, 0.25f, 0.2f}}},
    {5, "Shark Pier", S::Sea, 5,
     {.recipe = R::Flat, .width = 26, .ends = D::Water},
     {.breakables = 2}, Crates | Flags,
     {{0.42f, 0.28f, 0.17f}, {0.70f, 0.52f, 0.32f}, kSteel, {0.9f, 0.2f, 0.2f}}},
    {6, "Ice Peaks", S::Peaks, 6,
     {.recipe = R::Valley, .width = 32, .ends = D::Spikes, .rise = 1.2f, .friction = 0.06f},
     {.fallingBlocks = 2}, Snowmen | Icicles,
     {{0.55f, 0.66f, 0.82f}, {0.92f, 0.96f, 1.00f}, {0.75f, 0.90f, 1.0f}, {0.95f, 0.5f, 0.2f}}},
    {7, "Dune Pillars", S::Dunes, 7,
     {.recipe = R::Flat, .width = 36, .ends = D::Spikes},
     {.pillars = 4, .pillarHeight = 3.5f}, Cacti | Bones,
     {{0.72f, 0.52f, 0.28f}, {0.92f, 0.76f, 0.46f}, kBone, {0.3f, 0.55f, 0.3f}}},
    {8, "Swamp Vines", S::Jungle, 8,
     {.recipe = R::Flat, .width = 26, .ends = D::Acid},
     {.movingPlatforms = 2, .platformAt = {16, -2.3f}, .platformLeg = {0, 3.8f}, .platformLegSteps = 120,
      .platformPauseSteps = 90, .platformWidth = 4},
     Grass | Mushrooms,
     {{0.20f, 0.18f, 0.10f}, {0.30f, 0.55f, 0.22f}, kSteel, {0.9f, 0.8f, 0.2f}}},
    {9, "Neon Rooftops", S::Skyline, 9,
     {.recipe = R::Islands, .width = 26, .ends = D::Void, .islets = true},
     {.buildings = 2}, Lamps | Signs | Pipes,
     {{0.16f, 0.14f, 0.26f}, {0.55f, 0.30f, 0.85f}, kSteel, {0.2f, 1.0f, 0.9f}}},
    {10, "Windmill Farm", S::Farmland, 10,
     {.recipe = R::Terraces, .width = 40, .ends = D::Saws, .steps = -1, .stepHeight = 1.0f},
     {}, Grass | Crates | Flowers,
     {{0.36f, 0.26f, 0.16f}, {0.55f, 0.78f, 0.30f}, kSteel, {0.9f, 0.8f, 0.3f}}},
    {11, "Sunken Ruins", S::Ruins, 11,
     {.recipe = R::Pit, .width = 40, .ends = D::Spikes, .pit = 5, .pitDanger = D::Spikes},
     {.breakables = 5}, Rocks | Torches,
     {{0.34f, 0.36f, 0.30f}, {0.55f, 0.62f, 0.46f}, {0.78f, 0.78f, 0.74f}, {1.0f, 0.6f, 0.2f}}},
    {12, "Volcano Rain", S::Volcano, 2,
     {.recipe = R::Flat, .width = 26, .ends = D::Lava},
     {.meteorInterval = 2.5f, .meteorPool = 4}, Rocks | Shimmer,
     {{0.18f, 0.10f, 0.10f}, {0.48f, 0.22f, 0.16f}, kSteel, {1.0f, 0.5f, 0.1f}}},
    {13, "Toxic Marsh", S::Marsh, 12,
     {.recipe = R::Flat, .width = 26, .ends = D::Acid},
     {.mines = 3}, Mushrooms | Bones | Shimmer,
     {{0.20f, 0.18f, 0.16f}, {0.45f, 0.40f, 0.22f}, kSteel, {0.6f, 1.0f, 0.3f}}},
    {14, "Tree House", S::TreeTops, 17,
     {.recipe = R::Terraces, .width = 30, .ends = D::Spikes, .steps = 1, .stepHeight = 1.2f},
     {.movingPlatforms = 2, .platformAt = {12.75f, 2.6f}, .platformLeg = {0, 8}, .platformLegSteps = 220,
      .platformPauseSteps = 130, .platformWidth = 3.5f},
     Lanterns | Mushrooms,
     {{0.36f, 0.24f, 0.14f}, {0.52f, 0.38f, 0.22f}, {0.55f, 0.40f, 0.25f}, {1.0f, 0.75f, 0.3f}}},
    {15, "Saw Mill", S::Factory, 15,
     {.recipe = R::Flat, .width = 42, .ends = D::Saws},
     {.conveyor = 14}, Pipes | Crates | Lamps,
     {{0.24f, 0.25f, 0.28f}, {0.50f, 0.52f, 0.58f}, kSteel, {1.0f, 0.8f, 0.1f}}},
    {16, "Moat Castle", S::Castle, 18,
     {.recipe = R::Flat, .width = 26, .ends = D::Lava},
     {.mines = 2, .breakables = 2}, Torches | Flags,
     {{0.30f, 0.26f, 0.30f}, {0.55f, 0.50f, 0.56f}, kSteel, {1.0f, 0.55f, 0.2f}}},
    {17, "Toy Box", S::Toys, 16,
     {.recipe = R::Flat, .width = 32, .ends = D::Spikes},
     {.movingPlatforms = 2, .platformAt = {11, 3.4f}, .platformLeg = {0, 3}, .platformLegSteps = 120,
      .platformPauseSteps = 80, .platformWidth = 3.5f, .movingSaw = true},
     Flags | Signs,
     {{0.70f, 0.18f, 0.34f}, {1.00f, 0.80f, 0.30f}, {0.3f, 0.8f, 1.0f}, {0.3f, 0.9f, 0.4f}}},
    {18, "Night Station", S::Railway, 13,
     {.recipe = R::Station, .width = 40, .ends = D::None, .pit = 9},
     {.trains = true}, Lamps | Signs,
     {{0.26f, 0.26f, 0.32f}, {0.85f, 0.75f, 0.30f}, kSteel, {1.0f, 0.9f, 0.5f}}},
    {19, "Canyon Bridge", S::Canyon, 19,
     {.recipe = R::Pit, .width = 38, .ends = D::Spikes, .pit = 4, .pitDanger = D::Void},
     {.fallingBlocks = 4}, Rocks | Bones,
     {{0.46f, 0.24f, 0.16f}, {0.70f, 0.42f, 0.28f}, kBone, {0.55f, 0.35f, 0.2f}}},
    {20, "Temple Steps", S::Temple, 20,
     {.recipe = R::Terraces, .width = 40, .ends = D::Spikes, .steps = -2, .stepHeight = 0.7f, .ceilingSpikes = true},
     {.pillars = 2, .pillarHeight = 3}, Torches | Rocks,
     {{0.46f, 0.40f, 0.34f}, {0.74f, 0.66f, 0.52f}, {0.85f, 0.80f, 0.70f}, {0.9f, 0.3f, 0.3f}}},
    {21, "Rose Ruins", S::RoseArches, 21,
     {.recipe = R::Flat, .width = 32, .ends = D::Saws},
     {.fallingBlocks = 2, .buildings = 2}, Rocks | Flowers,
     {{0.42f, 0.38f, 0.40f}, {0.70f, 0.56f, 0.60f}, kSteel, {0.9f, 0.4f, 0.55f}}},
    {22, "Bamboo Dojo", S::Garden, 22,
     {.recipe = R::Ring, .width = 46, .ends = D::None},
     {}, Lanterns | Flowers,
     {{0.50f, 0.34f, 0.20f}, {0.80f, 0.62f, 0.38f}, kSteel, {0.9f, 0.2f, 0.2f}}},
    {23, "Coral Lagoon", S::Lagoon, 23,
     {.recipe = R::Islands, .width = 24, .ends = D::Water},
     {.movingPlatforms = 2, .platformAt = {16.5f, -1.2f}, .platformLeg = {4, 0}, .platformLegSteps = 150,
      .platformPauseSteps = 60, .platformWidth = 4},
     Grass | Crates,
     {{0.78f, 0.68f, 0.44f}, {0.96f, 0.88f, 0.60f}, kSteel, {0.95f, 0.45f, 0.4f}}},
    {24, "Frost Minefield", S::SnowField, 24,
     {.recipe = R::Flat, .width = 36, .ends = D::Spikes, .friction = 0.15f},
     {.mines = 4}, Snowmen | Signs,
     {{0.62f, 0.68f, 0.82f}, {0.93f, 0.95f, 1.00f}, {0.70f, 0.85f, 1.0f}, {0.9f, 0.2f, 0.2f}}},
    {25, "Orbital Dock", S::Space, 25,
     {.recipe = R::Islands, .width = 26, .ends = D::Void, .ceilingSpikes = true},
     {.fallingBlocks = 2, .movingSaw = true}, Lamps | Pipes,
     {{0.22f, 0.22f, 0.30f}, {0.40f, 0.85f, 0.95f}, kSteel, {1.0f, 0.3f, 0.8f}}},
    {26, "Bomb Barnyard", S::Countryside, 14,
     {.recipe = R::Flat, .width = 36, .ends = D::Spikes},
     {.timeBombs = 1}, Grass | Crates | Flowers,
     {{0.40f, 0.28f, 0.18f}, {0.45f, 0.72f, 0.28f}, kSteel, {0.85f, 0.2f, 0.15f}}},
    {27, "Cloud Temple", S::CloudTemple, 26,
     {.recipe = R::Terraces, .width = 32, .ends = D::Void, .steps = -1, .stepHeight = 0.8f},
     {.fallingBlocks = 2, .pillars = 2, .pillarHeight = 3}, Lanterns | Flags,
     {{0.80f, 0.78f, 0.86f}, {1.00f, 0.96f, 1.00f}, kSteel, {0.95f, 0.75f, 0.3f}}},
    {28, "High Winds", S::HighSky, 27,
     {.recipe = R::Islands, .width = 25, .ends = D::Void, .islets = true},
     {.movingPlatforms = 2, .platformAt = {8, 5.5f}, .platformLeg = {6, 0}, .platformLegSteps = 170,
      .platformPauseSteps = 80, .platformWidth = 4},
     Flags | Grass,
     {{0.40f, 0.34f, 0.30f}, {0.60f, 0.82f, 0.50f}, kSteel, {0.95f, 0.3f, 0.3f}}},
    {29, "Drifting Ruins", S::FloatingRuins, 28,
     {.recipe = R::Islands, .width = 24, .ends = D::Void},
     {.breakables = 2, .buildings = 2}, Rocks | Torches,
     {{0.36f, 0.26f, 0.30f}, {0.62f, 0.46f, 0.50f}, kSteel, {1.0f, 0.55f, 0.25f}}},
    {30, "Frozen Lake", S::FrozenLake, 29,
     {.recipe = R::Flat, .width = 28, .ends = D::Water, .friction = 0.05f},
     {.fallingBlocks = 4}, Snowmen | Icicles,
     {{0.70f, 0.82f, 0.92f}, {0.90f, 0.97f, 1.00f}, {0.75f, 0.90f, 1.0f}, {0.3f, 0.5f, 0.8f}}},
    {31, "Step Pyramid", S::Pyramids, 30,
     {.recipe = R::Terraces, .width = 40, .ends = D::Lava, .steps = -3, .stepHeight = 0.6f},
     {.mines = 2}, Cacti | Torches,
     {{0.62f, 0.44f, 0.26f}, {0.86f, 0.68f, 0.40f}, kBone, {0.2f, 0.6f, 0.6f}}},
};
// clang-format on

} // namespace

// Looks a row up by position, not by searching. The reference points into the constant table,
// which lives as long as the program, so a caller may keep it. Only the template number works as a
// key here: bgNum is a separate numbering, and template 12 for instance has background 2. To add a
// template, append its row, raise kTemplateCount and raise the 31s in arenaTemplates together.
const ArenaRow& arenaRow(int templateNumber) {
    // The range has to be checked before the table is touched. Template numbers start at 1, so 0
    // would turn into index -1 and 32 into index 31, one past the last row.
    DUEL_ASSERT(templateNumber >= 1 && templateNumber <= kTemplateCount, "templates are Map1 to Map31");
    // Numbers count from 1 and the array from 0: template 1 is kRows[0], template 12 is kRows[11]
    // (Volcano Rain) and template 31 is kRows[30].
    const ArenaRow& row = kRows[templateNumber - 1];
    // Ties the number written in a row to its place in the table. If rows 5 and 6 changed places,
    // arenaRow(5) would find a row numbered 6 and stop here instead of building the wrong arena.
    // It also catches a kTemplateCount raised without a new row, since the language fills the
    // missing entry with zeros and its number is then 0.
    DUEL_ASSERT(row.templateNumber == templateNumber, "the catalogue lists the templates in order");
    return row;
}

// The reverse of the bootstrap's table: that one goes from arena index to template number, this
// one from template number back to index. The two numberings are independent, so neither may be
// passed where the other is expected. It walks the entries from 0 upwards, and if two of them
// named the same template the lower index would be returned.
int arenaIndexOf(int templateNumber) {
    // The bound is the bootstrap's own arena count, not kTemplateCount, because the loop runs over
    // its table and the two sizes are set in different places.
    for (int i = 0; i < game::GameBeginManager::kArenaCount; ++i)
        if (game::GameBeginManager::arena(i).templateNumber == templateNumber) return i;
    // No arena entry uses this template. The value is not a valid index, so a caller has to test
    // for it before asking the bootstrap for an arena, as skyOf does below.
    return -1;
}

// The backdrop line runs from its start colour at the top to its end colour at the bottom.
SkyColours skyOf(int templateNumber) {
    // The number is not range checked here as it is in arenaRow. One that no arena entry carries
    // simply gives a negative index and takes the fallback sky.
    int index = arenaIndexOf(templateNumber);
    // A template without an arena entry still gets a usable sky, mid blue at the top and nearly
    // white at the horizon. The return has to stay ahead of the arena() call, so that -1 is never
    // used as an index.
    if (index < 0) return {{0.3f, 0.4f, 0.8f}, {0.8f, 0.8f, 0.85f}};
    // The entry is only read, and only until the return: SkyColours holds its two colours by
    // value, so the result does not depend on the bootstrap's table afterwards.
    const auto& a = game::GameBeginManager::arena(index);
    // The braces fill SkyColours in member order, top and then horizon. The start colour must
    // therefore stay first, or the sky would be drawn upside down.
    return {a.start, a.end};
}

} // namespace content::arenas
