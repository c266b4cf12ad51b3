// The sheet of every look (docs/appearance.png): the skins in pairs, blue facing red, then
// the wings and the accessories on the classic fighter, each under its number and name.
#include <string>

#include "content/Palette.h"
#include "content/appearance/Looks.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/SceneNames.h"
#include "game/menus/SelectItemsScript.h"

namespace content::appearance {
namespace {

using eng::SceneObject;
using eng::Vec3;

// Lays the looks out on one tall page measured in world units, with x from 0 to kWidth and y from
// 0 down to minus the height. buildSheet sets up a camera that covers the page, then fills three
// sections, moving a running top edge below each. Fighters are made by wearing, which passes the
// choice through the static fields of SelectItemsScript, so they must be built one at a time.
// height adds up the same margins, titles and rows that the sections use, and the two must change
// together.
constexpr float kWidth = 36;         // world units across
constexpr float kMargin = 0.6f;
constexpr float kRow = 6.6f;         // a row of fighters with their labels
constexpr float kTitle = 1.3f;
constexpr int kSkinsPerRow = 8;
constexpr int kAccessoriesPerRow = 15;
constexpr float kPairGap = 2.15f;     // between the blue and the red fighter of a skin

// Rows are counted rounding up: 17 skins at 8 to a row would give (17 + 7) / 8 = 3. The single 1
// in the sum is the row of wings.
float height() {
    const int skinRows = (kSkinCount + kSkinsPerRow - 1) / kSkinsPerRow;
    const int accessoryRows = (kAccessoryCount + kAccessoriesPerRow - 1) / kAccessoriesPerRow;
    return 2 * kMargin + 3 * kTitle + float(skinRows + 1 + accessoryRows) * kRow;
}

void label(eng::Scene& scene, const std::string& text, Vec3 at, float size, eng::Color color) {
    SceneObject* o = scene.createObject("Label " + text);
    o->transform().setLocalPosition(at);
    auto& t = o->addComponent<eng::TextMesh>();
    t.text = text;
    t.characterSize = size;
    t.color = color;
    t.sortingOrder = 90;
}

// A preview wearing the given choices (the previews read them when they are shown).
PreviewFighter wearing(eng::Scene& scene, const std::string& name, bool red, Vec3 at, int skin, int wingsChoice) {
    if (red) game::SelectItemsScript::selectSkinNum2 = skin;
    else game::SelectItemsScript::_selectSkinNum = skin;
    game::SelectItemsScript::isPlayerVs = red;
    game::SelectItemsScript::_selectWingsNum = red ? 0 : wingsChoice;
    game::SelectItemsScript::selectWingsNum2 = red ? wingsChoice : 0;
    PreviewSpec spec;
    spec.name = name;
    spec.red = red;
    spec.position = at;
    spec.animated = false;
    PreviewFighter f = buildPreviewFighter(scene, nullptr, spec);
    // Commits before returning, because the next call overwrites the static choices that this
    // fighter reads.
    scene.commit();
    return f;
}

} // namespace

float sheetAspect() { return kWidth / height(); }

void buildSheet(eng::Scene& scene) {
    const float h = height();
    SceneObject* camObj = scene.createObject(game::names::MainCamera);
    camObj->setTag("MainCamera");
    // Centred on the page. The orthographic size is half the height, so the full width fits only
    // in a picture with the proportions of sheetAspect.
    camObj->transform().setLocalPosition({kWidth / 2, -h / 2, -10});
    auto& cam = camObj->addComponent<eng::Camera>();
    cam.orthographicSize = h / 2;
    cam.backgroundColor = palette::Night;
    scene.commit();

    const eng::Color title = palette::Gold;
    const float nameSize = 0.34f;
    float top = -kMargin;
    // The height of the fighters' position in a row, 1 above the row's lower edge to leave room
    // for the label. It reads top by reference: with top at -0.6, row 0 gives -0.6 - 1.3 - 6.6 + 1
    // = -7.5.
    auto rowBase = [&](int row) { return top - kTitle - float(row) * kRow - kRow + 1.0f; };

    label(scene, "SKINS", {kWidth / 2, top - kTitle * 0.5f, 0}, 0.8f, title);
    const float skinCell = (kWidth - 2 * kMargin) / float(kSkinsPerRow);
    for (const SkinInfo& s : skins()) {
        // Skins are numbered from 0, so number 9 stands in row 1, column 1.
        int row = s.number / kSkinsPerRow, col = s.number % kSkinsPerRow;
        float cx = kMargin + skinCell * (float(col) + 0.5f);
        float y = rowBase(row);
        wearing(scene, "Skin Blue", false, {cx - kPairGap / 2, y, 0}, s.number, 0);
        wearing(scene, "Skin Red", true, {cx + kPairGap / 2, y, 0}, s.number, 0);
        label(scene, std::to_string(s.number) + "  " + s.name, {cx, y - 0.55f, 0}, nameSize,
              s.number < kLockableSkins ? palette::Text : palette::Gold);
    }
    // Takes back the 1 that rowBase added, which leaves top at the lower edge of the last row.
    top = rowBase((kSkinCount - 1) / kSkinsPerRow) - 1.0f;

    label(scene, "WINGS", {kWidth / 2, top - kTitle * 0.5f, 0}, 0.8f, title);
    const float wingCell = (kWidth - 2 * kMargin) / float(kWingsCount);
    for (const WingsInfo& w : wings()) {
        // The fighter stands 0.55 right of the cell's middle; the label takes the same 0.55 off
        // again and stays centred.
        float cx = kMargin + wingCell * (float(w.number) + 0.5f) + 0.55f;
        float y = rowBase(0);
        // Wings are numbered from 0, but as a choice 0 means none, hence the 1 added.
        wearing(scene, "Wings", false, {cx, y, 0}, 0, w.number + 1);
        label(scene, std::to_string(w.number) + "  " + w.name, {cx - 0.55f, y - 0.55f, 0}, nameSize, palette::Text);
    }
    top = rowBase(0) - 1.0f;

    label(scene, "ACCESSORIES", {kWidth / 2, top - kTitle * 0.5f, 0}, 0.8f, title);
    const float accCell = (kWidth - 2 * kMargin) / float(kAccessoriesPerRow);
    for (const AccessoryInfo& a : accessories()) {
        // Accessories are numbered from 1: number 16 becomes index 15, the first of the second
        // row.
        int i = a.number - 1;
        int row = i / kAccessoriesPerRow, col = i % kAccessoriesPerRow;
        float cx = kMargin + accCell * (float(col) + 0.5f);
        float y = rowBase(row);
        PreviewFighter f = wearing(scene, "Accessory", false, {cx, y, 0}, 0, 0);
        // Switched on directly in the dressing, not through a static choice as skins and wings
        // are.
        f.dressing.accessories[size_t(i)]->setActive(true);
        label(scene, std::to_string(a.number) + " " + a.name, {cx, y - 0.55f, 0}, nameSize * 0.78f,
              a.unlockNum == 0 ? palette::Text : palette::TextDim);
    }
    // Puts the shared choices back to zero, so the last fighter's settings do not reach whatever
    // is built next.
    game::SelectItemsScript::_selectSkinNum = 0;
    game::SelectItemsScript::selectSkinNum2 = 0;
    game::SelectItemsScript::isPlayerVs = false;
    game::SelectItemsScript::_selectWingsNum = 0;
    game::SelectItemsScript::selectWingsNum2 = 0;
}

} // namespace content::appearance
