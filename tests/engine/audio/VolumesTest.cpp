// The player's sound and music levels: a one-shot after a change plays at the new level, the
// music channel takes its new level at once, and the sound switch still silences both.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

namespace {

TEST(Volumes, ALevelChangeIsHeardAtOnceByOneShotsAndTheMusic) {
    eng::Runtime rt;
    eng::AudioSystem& audio = rt.audio();
    eng::AudioClip* click = audio.clip("click");
    eng::AudioClip* music = audio.clip("music");
    audio.playMusic(music, 0.5f);
    audio.playOneShot(click, 0.8f);
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio.musicOutputVolume(), 0.5f);

    audio.setVolumes(0.5f, 0.2f);
    audio.playOneShot(click, 0.8f);
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.musicOutputVolume(), 0.1f);

    audio.setVolumes(3, -1);   // clamped
    EXPECT_FLOAT_EQ(audio.soundVolume(), 1);
    EXPECT_FLOAT_EQ(audio.musicLevel(), 0);
    audio.setVolumes(1, 1);
    audio.masterVolume = 0;   // the sound switch
    audio.playOneShot(click, 0.8f);
    EXPECT_FLOAT_EQ(audio.lastOneShotVolume(), 0);
    EXPECT_FLOAT_EQ(audio.musicOutputVolume(), 0);
}

TEST(Volumes, AMusicSourcePicksUpTheLevelOnItsNextFrame) {
    eng::Runtime rt;
    eng::SceneObject* o = rt.scene().createObject("Music");
    auto& src = o->addComponent<eng::AudioSource>();
    src.clip = rt.audio().clip("music");
    src.loop = true;
    src.volume = 0.6f;
    rt.scene().commit();
    src.play();
    rt.audio().setVolumes(1, 0.5f);
    rt.frame(0.02f);
    EXPECT_FLOAT_EQ(rt.audio().musicOutputVolume(), 0.3f);
}

} // namespace
