// Draws the fighters' looks to look at them by eye (scripts/appearance-sheet):
//   appearance_sheet sheet OUT.png [WIDTH]
//       every skin (blue and red), wings and accessory with its number and name
//   appearance_sheet fight OUT.png SKIN_B SKIN_R WINGS_B WINGS_R ACC_B ACC_R [W H] [FRAMES]
//       a two-player fight with both fighters dressed (wings and accessories by number, -1
//       none), drawn after FRAMES frames (default 90) at W x H (default 1280 x 720)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "content/appearance/Appearance.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/GameStatics.h"
#include "game/match/GameManager.h"
#include "game/menus/SelectItemsScript.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: appearance_sheet sheet OUT.png [WIDTH]\n"
                         "       appearance_sheet fight OUT.png SKIN_B SKIN_R WINGS_B WINGS_R ACC_B ACC_R [W H] [FRAMES]\n");
    return 2;
}

bool save(eng::Runtime& rt, int w, int h, const std::string& out) {
    std::unique_ptr<eng::Renderer> r = eng::Renderer::createOffscreen(w, h, rt);
    if (!r) return false;
    r->render();
    if (!r->saveScreenshot(out)) return false;
    std::printf("%s: %d x %d\n", out.c_str(), w, h);
    return true;
}

int sheet(const std::string& out, int width) {
    int height = int(float(width) / content::appearance::sheetAspect() + 0.5f);
    eng::RuntimeOptions ro;
    ro.screenWidth = width;
    ro.screenHeight = height;
    eng::Runtime rt(ro);
    content::appearance::buildSheet(rt.scene());
    for (int i = 0; i < 3; ++i) rt.frame(0.02f);
    return save(rt, width, height, out) ? 0 : 1;
}

int fight(const std::string& out, char** a, int n) {
    int skinB = std::atoi(a[0]), skinR = std::atoi(a[1]), wingsB = std::atoi(a[2]), wingsR = std::atoi(a[3]);
    int accB = std::atoi(a[4]), accR = std::atoi(a[5]);
    int w = n > 7 ? std::atoi(a[6]) : 1280, h = n > 7 ? std::atoi(a[7]) : 720;
    int frames = n > 8 ? std::atoi(a[8]) : 90;
    eng::RuntimeOptions ro;
    ro.screenWidth = w;
    ro.screenHeight = h;
    ro.seed = 7;
    eng::Runtime rt(ro);
    content::registerScenes(rt);
    content::FightSetup setup;
    setup.onePlayer = false;
    setup.map = 0;
    content::startFight(rt, setup);
    // The choices of a two-player customisation, as the menu's panels leave them.
    game::SelectItemsScript::isPlayerVs = true;
    game::SelectItemsScript::_selectSkinNum = skinB;
    game::SelectItemsScript::selectSkinNum2 = skinR;
    game::SelectItemsScript::_selectWingsNum = wingsB + 1;
    game::SelectItemsScript::selectWingsNum2 = wingsR + 1;
    game::GameManager::instance->AccesorieB = accB;
    game::GameManager::instance->AccesorieR = accR;
    for (int i = 0; i < frames; ++i) rt.frame(0.02f);
    std::printf("%zu objects in the fight scene\n", rt.scene().objectCount());
    return save(rt, w, h, out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string mode = argv[1], out = argv[2];
    game::resetStatics();
    if (mode == "sheet") return sheet(out, argc > 3 ? std::atoi(argv[3]) : 1600);
    if (mode == "fight" && argc >= 9) return fight(out, argv + 3, argc - 3);
    return usage();
}
