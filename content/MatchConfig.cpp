#include "content/MatchConfig.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"

namespace content {

game::GameManager& buildGameManager(eng::Scene& scene) {
    eng::SceneObject* root = scene.createObject(game::names::GameManager);
    auto& gm = root->addComponent<game::GameManager>();
    eng::AudioSystem& audio = scene.runtime().audio();
    gm.clickSound = audio.clip("click");
    gm.ButtonPress1 = audio.clip("buttonpress");
    gm.ButtonPress2 = audio.clip("buttonpress");
    gm.wrongSound = audio.clip("wrong");
    gm.successSound = audio.clip("success");
    gm.youwin = audio.clip("youwin");
    gm.youlose = audio.clip("youlose");
    gm.skinColor = palette::Blue;
    gm.skinColor2 = palette::Red;
    gm.VolumeMax = 1;
    gm.source = &root->addComponent<eng::AudioSource>();

    // Its canvas survives with it: the fight's home and sound buttons and the toast.
    eng::SceneObject* canvas = ui::canvas(scene, "GameManager Canvas", 50, root);
    gm.screen = canvas->getComponent<eng::Canvas>();
    eng::Button& home = ui::button(scene, canvas, "Home Button", "HOME", ui::Anchor::topLeft(), {24, -20}, {150, 60},
                                   [&gm] { gm.goHome(); }, palette::Button);
    gm.home = &home.object();
    gm.homebtn = gm.home;
    eng::Button& sound = ui::button(scene, canvas, "Sound Button", "SOUND", ui::Anchor::topRight(), {-24, -20},
                                    {150, 60}, [&gm] { gm.volumeoffon(); }, palette::Button);
    gm.soundbtn = &sound.object();
    gm.sound = gm.soundbtn;

    eng::SceneObject* toast = ui::panel(scene, canvas, "Toast", ui::Anchor::bottom(), {0, 150}, {620, 70},
                                        palette::Panel);
    gm.txt = &ui::label(scene, toast, "Toast Text", "", ui::Anchor::stretch(), {0, 0}, {0, 0}, 28, palette::Text);
    gm.totaster = toast;
    toast->setActive(false);
    return gm;
}

} // namespace content
