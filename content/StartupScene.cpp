// Build index 0: the title splash, and the screen shown instead on devices with too little
// memory.
#include "content/menu/SettingsPage.h"
#include "content/Common.h"
#include "content/Palette.h"
#include "content/SceneBuilders.h"
#include "content/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/DeviceNotSupported.h"
#include "game/match/LoadMain.h"

namespace content {
namespace {

using namespace eng;

// Two crossed swords over the title: the game's mark, drawn from shapes.
void logo(Scene& scene) {
    SceneObject* mark = scene.createObject("Logo");
    // Only the parent is moved: both blades turn about this point and therefore cross at their
    // middles, and moving the parent moves the whole mark.
    mark->transform().setPosition({0, 1.3f, 0});
    auto blade = [&](const char* name, float angle, Color c) {
        SceneObject* b = scene.createObject(name, mark);
        b->transform().setLocalAngle(angle);
        Shape s = Shape::rounded({0.28f, 3.4f}, 0.12f);
        s.outlineWidth = 0.06f;
        s.outlineColor = palette::Ink;
        b->addComponent<SpriteRenderer>(s, c, 2);
        // The guard is a child of its blade, so its offset turns with the blade. At 35 degrees,
        // 1.2 down the blade becomes about 0.98 down and 0.69 sideways. The higher drawing order,
        // 3 against 2, keeps each guard over both blades.
        SceneObject* guard = scene.createObject(std::string(name) + " Guard", b);
        guard->transform().setLocalPosition({0, -1.2f, 0});
        Shape g = Shape::rounded({1.1f, 0.22f}, 0.1f);
        g.outlineWidth = 0.05f;
        g.outlineColor = palette::Ink;
        guard->addComponent<SpriteRenderer>(g, palette::Gold, 3);
    };
    blade("Blue Blade", 35, palette::Blue);
    blade("Red Blade", -35, palette::Red);
}

} // namespace

// Builds the splash and, over it, the message for small devices; the guard component decides
// between them. The player's settings are applied first because what follows reads the palette
// while it is built: the logo takes its side colours by value, so a later change would not reach
// the swords.
void buildStartupScene(Scene& scene) {
    menu::applyPlayerSettings(scene.runtime());
    mainCamera(scene, 5, {0, 0, -10}, palette::Night);
    soundEffect(scene);
    persistentServices(scene);
    logo(scene);

    SceneObject* canvas = ui::canvas(scene, "Splash Canvas", 0);
    // The boxes are placed by their centres: the title, 110 high at -120, ends 175 below the
    // middle, exactly where the subtitle, 50 high at -200, begins.
    ui::label(scene, canvas, "Title", "RAGDOLL DUEL", ui::Anchor::centre(), {0, -120}, {900, 110}, 92, palette::Text);
    ui::label(scene, canvas, "Subtitle", "loading...", ui::Anchor::centre(), {0, -200}, {600, 50}, 30,
              palette::TextDim, false);

    SceneObject* loader = scene.createObject("Splash Loader");
    auto& loadMain = loader->addComponent<game::LoadMain>();
    loadMain.setEnabled(false);   // the memory guard enables it

    // The not-supported screen stays only on small devices.
    SceneObject* guardRoot = ui::canvas(scene, "Device Not Supported", 10);
    auto& guard = guardRoot->addComponent<game::DeviceNotSupported>();
    // The guard needs the loader's address, which is why the loader is created before it.
    guard.loadPanel = &loadMain;
    ui::panel(scene, guardRoot, "Cover", ui::Anchor::stretch(), {0, 0}, {0, 0}, palette::Night, Shape::rect({1, 1}));
    SceneObject* box = ui::panel(scene, guardRoot, "Message Box", ui::Anchor::centre(), {0, 0}, {760, 340}, palette::Panel);
    ui::label(scene, box, "Message Title", "Device not supported", ui::Anchor::top(), {0, -40}, {700, 60}, 42,
              palette::Text);
    ui::label(scene, box, "Message", "This device does not have enough memory to run Ragdoll Duel.",
              ui::Anchor::centre(), {0, 10}, {700, 60}, 26, palette::TextDim, false);
    // The callback holds the guard by reference, which works because the button sits below the
    // guard's own object in the tree.
    ui::button(scene, box, "Quit Button", "QUIT", ui::Anchor::bottom(), {0, 40}, {220, 72}, [&guard] { guard.qu(); },
               palette::Danger);
}

} // namespace content
