/*
 * Creates the objects that scenes share: the camera, the sound sources and the services behind the
 * game with their quit prompt. Each call makes new objects without looking for existing ones, so
 * persistentServices is meant to run once.
 */
#include "content/Common.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/ads/AdScreens.h"
#include "content/ads/AdsSettings.h"
#include "engine/audio/Audio.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/SceneNames.h"
#include "game/ads/AdsIds.h"
#include "game/analytics/AMAnalytics.h"
#include "game/analytics/LowMemoryHandler.h"
#include "game/match/ExitCanvas.h"
#include "game/match/SoundMusic.h"

namespace content {

// The reference belongs to the component on the new object, so it must not be used after that
// object is gone.
eng::Camera& mainCamera(eng::Scene& scene, float orthographicSize, eng::Vec3 position, eng::Color background) {
    eng::SceneObject* o = scene.createObject(game::names::MainCamera);
    o->setTag("MainCamera");
    o->transform().setPosition(position);
    auto& cam = o->addComponent<eng::Camera>();
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = background;
    o->addComponent<eng::AudioSource>();
    return cam;
}

eng::SceneObject* soundEffect(eng::Scene& scene) {
    eng::SceneObject* o = scene.createObject(game::names::SoundEffect);
    o->addComponent<eng::AudioSource>();
    return o;
}

void persistentServices(eng::Scene& scene) {
    scene.createObject("AMAnalytics")->addComponent<game::AMAnalytics>();

    // The quit prompt behind the back key.
    eng::SceneObject* root = ui::canvas(scene, "ExitCanvas", 100);
    auto& exit = root->addComponent<game::ExitCanvas>();
    // The dimming panel stretches over the whole canvas and holds the box with the question and
    // both buttons, so switching this one object on or off shows or hides the entire prompt.
    eng::SceneObject* dim = ui::panel(scene, root, "Quit Panel", ui::Anchor::stretch(), {0, 0}, {0, 0},
                                      eng::Color(0, 0, 0, 0.6f), eng::Shape::rect({1, 1}));
    eng::SceneObject* box = ui::panel(scene, dim, "Quit Box", ui::Anchor::centre(), {0, 0}, {520, 260}, palette::Panel);
    ui::label(scene, box, "Quit Question", "Quit the game?", ui::Anchor::top(), {0, -40}, {480, 60}, 38, palette::Text);
    // Both buttons keep a reference to the ExitCanvas component, which sits on the root above them
    // and so has to live as long as they do.
    ui::button(scene, box, "Quit Yes", "QUIT", ui::Anchor::bottom(), {-120, 36}, {200, 70}, [&exit] { exit.yes(); },
               palette::Danger);
    ui::button(scene, box, "Quit No", "PLAY ON", ui::Anchor::bottom(), {120, 36}, {200, 70}, [&exit] { exit.No(); },
               palette::Button);
    // The prompt starts hidden, and the component is given the panel so that it can reach it
    // later.
    dim->setActive(false);
    exit.panel = dim;
    // Lives as long as the quit prompt: the whole run.
    scene.createObject("LowMemoryHandler", root)->addComponent<game::LowMemoryHandler>();

    // The low-memory rule of ads and locks, on every device; the ad layer itself only in a run
    // with the outside services.
    scene.createObject("AdsIds")->addComponent<game::AdsIds>();
    persistentAds(scene, AdsSettings{});
}

void music(eng::Scene& scene, float volume) {
    eng::SceneObject* o = scene.createObject("Music");
    auto& src = o->addComponent<eng::AudioSource>();
    src.clip = scene.runtime().audio().clip("music");
    src.loop = true;
    src.volume = volume;
    src.playOnEnable = true;
    auto& switcher = o->addComponent<game::SoundMusic>();
    // The switcher keeps a plain pointer to the source; both sit on the same object, so neither
    // should be removed alone.
    switcher.source = &src;
}

} // namespace content
