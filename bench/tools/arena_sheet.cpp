// A contact sheet of every arena: each one booted as the demo boots a fight (the AI on both
// sides, swords), played for a moment, drawn at the tile's size without the HUD, labelled
// with its index and name, and laid out in index order in one PNG.
//
//   arena_sheet [--out FILE] [--tile WxH] [--frames N] [--columns C] [--seed S] [--only I,J,...]
//
// Defaults: docs/arenas.png, 320x180 tiles, 150 frames (past the fade-in and the opening
// freeze), 4 columns. scripts/arena-sheet builds and runs it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/tools/FightRun.h"
#include "content/UiKit.h"
#include "content/arenas/ArenaCatalogue.h"
#include "engine/core/Scene.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/match/GameBeginManager.h"

namespace {

// Runs one fight after another, one per chosen arena, and copies the last picture of each into a
// shared RGB buffer that is written as a PNG at the end. parse() fills the options, main() sizes
// the grid from them, and dressForTheSheet() swaps the HUD for a label just before a tile is
// drawn. Each fight must be destroyed before the next begins, because the game keeps static state
// that FightRun resets at both ends. If one tile cannot be read, the program stops without writing
// a sheet.
struct Options {
    std::string out = "docs/arenas.png";
    int w = 320, h = 180, frames = 150, columns = 4;
    uint64_t seed = 7;
    std::vector<int> only;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps `i` past the value it returns. With no argument left it gives null, so the
        // option's test fails and the chain ends in the "bad option" branch.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--out" && (v = next())) o.out = v;
        else if (a == "--tile" && (v = next())) {
            if (std::sscanf(v, "%dx%d", &o.w, &o.h) != 2 || o.w < 16 || o.h < 16) return false;
        } else if (a == "--frames" && (v = next())) o.frames = std::max(1, std::atoi(v));
        else if (a == "--columns" && (v = next())) o.columns = std::max(1, std::atoi(v));
        else if (a == "--seed" && (v = next())) o.seed = std::strtoull(v, nullptr, 10);
        else if (a == "--only" && (v = next())) {
            // atoi stops at the comma, then the pointer moves past it: "3,7" gives 3 and 7. An
            // empty item counts as 0, so "3,,7" gives 3, 0, 7, while a trailing comma adds
            // nothing. Duplicates stay and get a tile each.
            for (const char* p = v; *p;) {
                o.only.push_back(std::atoi(p));
                while (*p && *p != ',') ++p;
                if (*p == ',') ++p;
            }
        } else {
            std::fprintf(stderr, "arena_sheet: bad option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// Hides the HUD (screen canvases and the bars under the camera) and labels the arena.
void dressForTheSheet(eng::Scene& scene, int index) {
    // Must come before the label's canvas is created below, or the label would be switched off
    // too.
    for (eng::Canvas* c : scene.findObjectsOfType<eng::Canvas>()) c->object().setActive(false);
    for (const char* name : {"BarreGauche Frame", "BarreDroite Frame"})
        if (eng::SceneObject* o = scene.findIncludingInactive(name)) o->setActive(false);
    // The arena's index and its template number are separate numberings. The row is looked up by
    // template number, and the label shows both.
    const int tpl = game::GameBeginManager::arena(index).templateNumber;
    const auto& row = content::arenas::arenaRow(tpl);
    eng::SceneObject* canvas = content::ui::canvas(scene, "Sheet Label", 100);
    content::ui::panel(scene, canvas, "Label Back", content::ui::Anchor::topLeft(), {8, -8}, {760, 64},
                       eng::Color(0, 0, 0, 0.55f));
    eng::Text& t = content::ui::label(scene, canvas, "Label",
                                      std::to_string(index) + "  " + row.name + "   Map" + std::to_string(tpl),
                                      content::ui::Anchor::topLeft(), {24, -10}, {740, 60}, 40, eng::Color(1, 1, 1, 1));
    t.alignment = eng::TextAnchor::MiddleLeft;
    scene.commit();
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    // The final 0 keeps a value already set in the environment. This has to happen before the
    // first runtime starts SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::setLevel(eng::LogLevel::Warn);
    std::vector<int> arenas = o.only;
    if (arenas.empty())
        for (int i = 0; i < game::GameBeginManager::kArenaCount; ++i)
            if (i != game::GameBeginManager::kNoArena) arenas.push_back(i);
    // Never more columns than arenas, so a short --only list leaves no empty columns.
    const int cols = std::min<int>(o.columns, int(arenas.size()));
    // Rounds up: 6 arenas in 4 columns need (6 + 3) / 4 = 2 rows. With 320x180 tiles the sheet is
    // then 4 * 320 + 5 * 4 = 1300 wide and 2 * 180 + 3 * 4 = 372 high, with a gap around every
    // tile.
    const int rows = (int(arenas.size()) + cols - 1) / cols, gap = 4;
    const int W = cols * o.w + (cols + 1) * gap, H = rows * o.h + (rows + 1) * gap;
    // Three bytes per pixel, all 24: the dark grey that remains in the gaps and in unused cells of
    // the last row.
    std::vector<uint8_t> sheet(size_t(W) * size_t(H) * 3, 24);
    for (size_t k = 0; k < arenas.size(); ++k) {
        app::ReplaySetup setup = benchtools::demoSetup(o.seed, 5, 5, 1, 1, arenas[k]);
        setup.width = o.w;
        setup.height = o.h;
        benchtools::FightRun run(setup, true);
        // runFrame() advances the game without drawing, unlike play(), so a tile costs a single
        // render however many frames it runs.
        for (int f = 0; f < o.frames; ++f) run.runFrame(eng::Clock::kFixedDelta);
        dressForTheSheet(run.runtime().scene(), arenas[k]);
        // One more frame after the scene was changed, so by default the picture shows the fight
        // after 151 frames.
        run.runFrame(eng::Clock::kFixedDelta);
        run.renderer()->render();
        std::vector<uint8_t> rgba;
        if (!run.renderer()->readPixels(rgba)) {
            std::fprintf(stderr, "arena_sheet: arena %d could not be read\n", arenas[k]);
            return 1;
        }
        // For k = 5 in 4 columns of 320x180 tiles, the cell is column 1, row 1, and its corner is
        // at 4 + 324 = 328, 4 + 184 = 188.
        const int cx = gap + int(k % size_t(cols)) * (o.w + gap), cy = gap + int(k / size_t(cols)) * (o.h + gap);
        // The source has four bytes per pixel and rows of o.w, the sheet three bytes and rows of
        // W. Alpha is dropped.
        for (int y = 0; y < o.h; ++y)
            for (int x = 0; x < o.w; ++x)
                for (int c = 0; c < 3; ++c)
                    sheet[(size_t(cy + y) * size_t(W) + size_t(cx + x)) * 3 + size_t(c)] = rgba[(size_t(y) * size_t(o.w) + size_t(x)) * 4 + size_t(c)];
        // Progress goes to stderr, which leaves stdout with just the final summary.
        std::fprintf(stderr, "arena_sheet: arena %d\n", arenas[k]);
    }
    if (!eng::writePng(o.out, W, H, 3, sheet.data())) {
        std::fprintf(stderr, "arena_sheet: cannot write %s\n", o.out.c_str());
        return 1;
    }
    std::printf("%s: %zu arenas, %d x %d\n", o.out.c_str(), arenas.size(), W, H);
    return 0;
}
