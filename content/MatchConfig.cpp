/*
 * Creates one object that carries the match configuration and its sounds, then hangs a canvas
 * under it whose buttons call back into that same configuration. The visible pieces come from the
 * ui helpers, and those the configuration needs to reach are stored in its fields as pointers.
 * Because the canvas is a child of the configuration's object, the callbacks and pointers stay
 * within one object tree.
 */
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
    // The side colours are read here through references to the active set, so that set has to be
    // chosen before this function runs.
    gm.skinColor = palette::Blue;
    gm.skinColor2 = palette::Red;
    gm.VolumeMax = 1;
    gm.source = &root->addComponent<eng::AudioSource>();

    // Its canvas survives with it: the fight's home and sound buttons and the toast.
    eng::SceneObject* canvas = ui::canvas(scene, "GameManager Canvas", 50, root);
    // The helper returns the scene object, not the canvas component, but it adds one each time, so
    // this lookup finds it. Order 50 ranks it above the menu's own canvas at 0.
    gm.screen = canvas->getComponent<eng::Canvas>();
    const ui::HudMetrics& hud = ui::kHud;
    eng::Button& home = ui::iconButton(scene, canvas, "Home Button", ui::Anchor::topLeft(), {hud.margin, -hud.margin},
                                       hud.button, [&gm] { gm.goHome(); }, palette::Button);
    ui::iconPart(scene, &home.object(), "Home Icon", {0, 2}, {hud.button * 0.56f, hud.button * 0.56f},
                 palette::Icon, ui::icons::house());
    gm.home = &home.object();
    gm.homebtn = gm.home;
    eng::Button& sound = ui::iconButton(scene, canvas, "Sound Button", ui::Anchor::topRight(),
                                        {-hud.margin, -hud.margin}, hud.button, [&gm] { gm.volumeoffon(); },
                                        palette::Button);
    gm.soundbtn = &sound.object();
    gm.sound = gm.soundbtn;
    // Sound on: the speaker with its waves. Sound off: `SoundStop` covers them with the
    // speaker and a cross (the configuration shows it while the sound is off).
    const eng::Vec2 iconSize{hud.button * 0.62f, hud.button * 0.62f};
    ui::iconPart(scene, &sound.object(), "Sound Icon", {0, 0}, iconSize, palette::Icon, ui::icons::speaker());
    ui::iconPart(scene, &sound.object(), "Sound Wave 1", {0, 0}, iconSize, palette::Icon, ui::icons::wave(0.15f, 0.24f));
    ui::iconPart(scene, &sound.object(), "Sound Wave 2", {0, 0}, iconSize, palette::Icon, ui::icons::wave(0.31f, 0.4f));
    // The cover is 8 units smaller than the button, which leaves a 4-unit rim of the button around
    // it.
    eng::SceneObject* stop = ui::iconPart(scene, &sound.object(), "SoundStop", {0, 0}, {hud.button - 8, hud.button - 8},
                                          palette::Button, eng::Shape::rounded({1, 1}, hud.button * 0.22f));
    ui::iconPart(scene, stop, "Sound Off Icon", {0, 0}, iconSize, palette::TextDim, ui::icons::speaker());
    // Moved right by 0.27 of the icon's width, the cross starts about 0.10 right of the centre and
    // so clears the speaker, whose right edge is at 0.04.
    ui::iconPart(scene, stop, "Sound Off Cross", {iconSize.x * 0.27f, 0}, iconSize * 0.42f, palette::Danger,
                 ui::icons::cross(0.26f));
    stop->setActive(false);
    gm.SoundStop = stop;

    eng::SceneObject* toast = ui::panel(scene, canvas, "Toast", ui::Anchor::bottom(), {0, 150}, {620, 70},
                                        palette::Panel);
    gm.txt = &ui::label(scene, toast, "Toast Text", "", ui::Anchor::stretch(), {0, 0}, {0, 0}, 28, palette::Text);
    gm.totaster = toast;
    toast->setActive(false);
    return gm;
}

} // namespace content
