#pragma once
// The arena catalogue: one row per template ("Map1" to "Map31") with everything that makes
// it its own place: its scenery and background number, the recipe of its ground (pieces,
// gaps, steps, slopes), what knocks a fighter out, its hazards with their scene values, its
// decor and its colours. Which arena index builds which template (and the backdrop colours
// and extras of each index) is the fight bootstrap's table; this one is the only other.

#include <array>

#include "content/arenas/Backgrounds.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace content::arenas {

inline constexpr int kTemplateCount = 31;

enum class Recipe {
    Flat,       // one ground piece, the danger at or past both ends
    Pit,        // two ground pieces with a pit between them (bridged, or a jump across)
    Islands,    // floating ground over the void (islets beyond the gaps when asked)
    Terraces,   // steps up towards both ends (steps > 0) or a stage in the middle (steps < 0)
    Valley,     // a bowl: the ground slopes up towards the danger at both rims
    Station,    // two platforms with the tracks in a trench between them
    Ring,       // a closed floor between the walls: nothing knocks out (health bars end it)
};

enum class Danger { None, Spikes, Lava, Acid, Saws, Water, Void };

struct Geometry {
    Recipe recipe = Recipe::Flat;
    float width = 34;                // the main ground, centred on x = 0 (top at y = 0)
    Danger ends = Danger::Spikes;    // at or past both ends
    float pit = 0;                   // Pit: width of the middle pit; Station: of the trench
    Danger pitDanger = Danger::None; // at the bottom of the pit
    int steps = 0;                   // Terraces
    float stepHeight = 0.8f;
    float rise = 0;                  // Valley: height of each rim over the spawn points
    bool ceilingSpikes = false;      // spikes hanging from the top, against high jumps
    float friction = 0.8f;           // of the ground (ice is below 0.1)
    bool islets = false;             // Islands: an islet past each end, over a gap
};

struct Hazards {
    int mines = 0;                   // TrapController mines on the ground between the fighters
    int breakables = 0;              // BlockerController blocks: a pit's bridge, or cover near the ends
    int fallingBlocks = 0;           // chutebloc platforms past the ends
    int movingPlatforms = 0;         // MovibleObject platforms (one in the middle, or one past each end)
    eng::Vec2 platformAt{0, 3};      // where they start (x: from the middle, mirrored for two)
    eng::Vec2 platformLeg{0, 4};     // the way out in one leg, in units (the way back is the same)
    int platformLegSteps = 150;
    int platformPauseSteps = 120;
    float platformWidth = 5;
    int pillars = 0;                 // MontagneApp plates that raise a Montagne pillar
    float pillarHeight = 4;          // where the pillar settles (Maxtaille x rationGrossi)
    bool movingSaw = false;          // a saw over the middle going up and down
    bool trains = false;             // two trains in the trench and their lights (GareManager)
    float meteorInterval = 0;        // MeteoreApparition fireTime in seconds (0: no rain)
    int meteorPool = 0;
    int timeBombs = 0;               // TimeBomb countdown bombs on the ground
    int buildings = 0;               // towers of ForMapBatimenty pieces
    float conveyor = 0;              // belts carrying fighters towards the ends (force)
};

enum Decor : unsigned {
    Cacti = 1u << 0, Grass = 1u << 1, Flowers = 1u << 2, Lamps = 1u << 3, Torches = 1u << 4, Crates = 1u << 5,
    Rocks = 1u << 6, Snowmen = 1u << 7, Lanterns = 1u << 8, Shimmer = 1u << 9, Signs = 1u << 10, Flags = 1u << 11,
    Bones = 1u << 12, Mushrooms = 1u << 13, Pipes = 1u << 14, Icicles = 1u << 15,
};

struct Palette {
    eng::Color ground;   // body of the ground
    eng::Color edge;     // its lit top
    eng::Color hazard;   // spikes, saws (lava, acid and water have their own colours)
    eng::Color accent;   // decor
};

struct ArenaRow {
    int templateNumber;
    const char* name;
    Scenery scenery;
    int bgNum;
    Geometry geometry;
    Hazards hazards;
    unsigned decor;
    Palette palette;
};

// Row of template "Map k", k = 1 to 31.
const ArenaRow& arenaRow(int templateNumber);

// The backdrop colours the bootstrap gives the template's arena index: top and horizon.
struct SkyColours {
    eng::Color top, horizon;
};
SkyColours skyOf(int templateNumber);
// The arena index that builds template "Map k".
int arenaIndexOf(int templateNumber);

} // namespace content::arenas
