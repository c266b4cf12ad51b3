#pragma once
// The player's settings: applied before every scene is built (the engine's volumes, keys and
// pads; the side colours and the flashes the builders read), and the settings panel's OPTIONS
// page that changes them.

namespace eng {
class Runtime;
class Scene;
class SceneObject;
} // namespace eng

namespace content::menu {

struct MenuRefs;

// Reads the player's settings from the store and hands them to the engine and the builders.
void applyPlayerSettings(eng::Runtime& rt);

// The OPTIONS page over the menu canvas, and the button on the settings box that opens it.
void buildSettingsPage(eng::Scene& scene, MenuRefs& refs, eng::SceneObject* settingsBox);

} // namespace content::menu
