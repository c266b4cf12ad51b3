// The settings panel's OPTIONS page played as a player plays it (taps and keys through the
// program's run loop, headless): its changes are stored, heard at once, and what the next
// fight builds and reads: the colour-blind sides with their marks, the stick keys rebound by
// "press a key" (a key already taken refused with its line), calm flashes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "content/Palette.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "engine/ui/Text.h"
#include "game/GameStatics.h"
#include "game/SceneNames.h"
#include "game/match/GameManager.h"
#include "game/menus/PlayerSettings.h"

namespace {

class PlayerSettingsScenario : public ::testing::Test {
protected:
    void SetUp() override { game::resetStatics(); }
    void TearDown() override { game::resetStatics(); }

    storetest::TempFolder folder;
    std::string prefsFolder() const { return folder.file("prefs"); }
    std::unique_ptr<eng::Prefs> settings() const { return eng::Prefs::open(prefsFolder() + "/settings.db", "settings"); }

    int play(const std::string& script, long long frames, const std::function<void(long long)>& watch,
             app::Options o = {}) {
        const std::string path = folder.file("script.txt");
        std::ofstream(path) << script;
        o.headless = true;
        o.seed = 5;
        o.frames = frames;
        o.prefsPath = prefsFolder();
        if (!script.empty()) o.script = path;
        app::RunHooks hooks;
        hooks.beforeFrame = [&watch](long long frame, eng::Input&, float&) { watch(frame); };
        return app::run(o, hooks);
    }
    static eng::Scene* scene() { return game::GameManager::instance ? &game::GameManager::instance->scene() : nullptr; }
    static eng::Runtime* runtime() { return scene() ? &scene()->runtime() : nullptr; }
    static std::string text(const char* object) {
        eng::SceneObject* o = scene() ? scene()->findIncludingInactive(object) : nullptr;
        auto* t = o ? o->getComponentInChildren<eng::Text>(true) : nullptr;
        return t ? t->text : "";
    }
    static bool active(const char* object) {
        eng::SceneObject* o = scene() ? scene()->findIncludingInactive(object) : nullptr;
        return o && o->activeInHierarchy();
    }
    static int marks() {
        int n = 0;
        for (eng::SpriteRenderer* r : scene()->findObjectsOfType<eng::SpriteRenderer>(true))
            n += r->object().name().find("Side Mark") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(PlayerSettingsScenario, TheOptionsPageIsStoredHeardAtOnceAndUsedByTheNextFight) {
    const std::string script = R"(110 tap "Settings Button"
+20 tap "Options Button"
+10 tap "SOUND Down"
+4  tap "SOUND Down"
+4  tap "MUSIC Down"
+4  tap "SIDE COLOURS Switch"
+4  tap "FLASHES Switch"
+4  tap "PAD 1 DRIVES Switch"
+4  tap "BLUE Key UP"
+3  key down I
+2  key up I
+4  tap "BLUE Key DOWN"
+3  key down Up
+2  key up Up
+4  tap "BLUE Key LEFT"
+3  key down Escape
+2  key up Escape
+4  tap "Options Back"
+4  tap "Settings Close"
+10 tap "Two Players"
+40 tap "Two Player Start"
+100 key down I
+4  key down W
+4  key up I
+4  key up W
)";
    // Frames: listening for BLUE UP from 165, I at 167; BLUE DOWN at 173, Up (red's) at 176;
    // BLUE LEFT at 182, Escape at 185; the fight starts at 245, I is down from 345 to 353, W
    // from 349 to 357.
    bool heard = false, refused = false, escapeKeptPage = false, fightChecked = false;
    play(script, 380, [&](long long f) {
        eng::Runtime* rt = runtime();
        if (!rt) return;
        if (f == 162) {
            EXPECT_FLOAT_EQ(rt->audio().soundVolume(), 0.8f);
            EXPECT_FLOAT_EQ(rt->audio().musicLevel(), 0.9f);
            EXPECT_EQ(text("SOUND Value"), "80 %");
            heard = true;
        }
        if (f == 180) {
            EXPECT_NE(text("Options Message").find("taken: RED UP"), std::string::npos) << text("Options Message");
            EXPECT_EQ(text("BLUE Key DOWN"), "S");
            EXPECT_EQ(rt->input().keyBinding(0).up, SDL_SCANCODE_I);
            refused = true;
        }
        if (f == 190) {
            // Escape stopped the listening and left the page up (no quit prompt, no way back).
            EXPECT_TRUE(active("Options Panel"));
            EXPECT_EQ(text("BLUE Key LEFT"), "A");
            escapeKeptPage = true;
        }
        if (f == 347 && rt->scene().name() == "Fight") {
            EXPECT_TRUE(rt->input().deviceStick(0).held);
            EXPECT_GT(rt->input().deviceStick(0).direction.y, 0.5f);
            EXPECT_EQ(marks(), 4);   // two on each fighter
            eng::SceneObject* redHead = scene()->find(game::names::Red.head);
            ASSERT_NE(redHead, nullptr);
            EXPECT_EQ(redHead->getComponent<eng::SpriteRenderer>()->color, content::palette::kSafeSides.red);
            EXPECT_EQ(rt->input().firstPadSide(), 1);
            fightChecked = true;
        }
        if (f == 355 && rt->scene().name() == "Fight") {
            // W was the blue side's up: it no longer steers.
            EXPECT_FALSE(rt->input().deviceStick(0).held);
        }
    });
    EXPECT_TRUE(heard && refused && escapeKeptPage && fightChecked);
    auto s = settings();
    EXPECT_EQ(s->getInt("SoundVolume"), 8);
    EXPECT_EQ(s->getInt("MusicVolume"), 9);
    EXPECT_EQ(s->getInt("SafeColours"), 1);
    EXPECT_EQ(s->getInt("CalmEffects"), 1);
    EXPECT_EQ(s->getInt("PadFirstSide"), 1);
    EXPECT_EQ(s->getString("KeysBlue"), game::PlayerSettings::format({SDL_SCANCODE_I, SDL_SCANCODE_S, SDL_SCANCODE_A,
                                                                      SDL_SCANCODE_D}));
}

// The page by keys alone: Return on MORE OPTIONS opens it with the focus on its first row,
// Return presses that, Escape goes back to the settings panel and Escape again closes that.
TEST_F(PlayerSettingsScenario, ThePageIsPlayedWithTheKeys) {
    const std::string script = R"(110 tap "Settings Button"
+10 key down Down
+2  key up Down
+2  key down Down
+2  key up Down
+2  key down Down
+2  key up Down
+2  key down Down
+2  key up Down
+2  key down Down
+2  key up Down
+4  key down Return
+2  key up Return
+4  key down Return
+2  key up Return
+4  key down Escape
+2  key up Escape
+4  key down Escape
+2  key up Escape
)";
    // Five Downs from level 1 (120 to 136) reach MORE OPTIONS under the levels and the sound;
    // Return at 142 opens the page, Return at 148 lowers the sound, Escape at 154 and 160.
    bool opened = false, pressed = false, backToSettings = false, closed = false;
    play(script, 170, [&](long long f) {
        if (!scene()) return;
        if (f == 146) opened = active("Options Panel") && !active("Settings Box");
        if (f == 152) pressed = text("SOUND Value") == "90 %";
        if (f == 158) backToSettings = !active("Options Panel") && active("Settings Box") && active("Settings Panel");
        if (f == 166) closed = !active("Settings Panel") && !active("Options Panel");
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(backToSettings);
    EXPECT_TRUE(closed);
    EXPECT_EQ(settings()->getInt("SoundVolume"), 9);
}

TEST_F(PlayerSettingsScenario, TheUsualSidesWearNoMark) {
    app::Options o;
    o.fight = "two-player";
    bool checked = false;
    play("", 30, [&](long long f) {
        if (f != 20 || !scene()) return;
        EXPECT_EQ(marks(), 0);
        eng::SceneObject* redHead = scene()->find(game::names::Red.head);
        ASSERT_NE(redHead, nullptr);
        EXPECT_EQ(redHead->getComponent<eng::SpriteRenderer>()->color, content::palette::kUsualSides.red);
        checked = true;
    }, o);
    EXPECT_TRUE(checked);
}

TEST_F(PlayerSettingsScenario, CalmEffectsSoftenTheFlashesOfTheFight) {
    // The pistol's muzzle flash, and the blast flashes, as the fight builds them, without and
    // with calm effects.
    auto flashes = [this](bool calm) {
        game::resetStatics();
        settings()->setInt("CalmEffects", calm ? 1 : 0);
        app::Options o;
        o.fight = "two-player";
        o.weaponBlue = 4;   // the pistol
        o.weaponRed = 4;
        float alpha = -1, size = -1;
        play("", 30, [&](long long f) {
            if (f != 20 || !scene()) return;
            for (eng::ParticleSystem* p : scene()->findObjectsOfType<eng::ParticleSystem>(true))
                if (p->object().name() == "Muzzle Flash") {
                    alpha = p->startColor.a;
                    size = p->startSize;
                }
        }, o);
        return std::pair{alpha, size};
    };
    const auto [fullAlpha, fullSize] = flashes(false);
    const auto [calmAlpha, calmSize] = flashes(true);
    ASSERT_GT(fullAlpha, 0);
    EXPECT_NEAR(calmAlpha, fullAlpha * game::PlayerSettings::kCalmFlashScale, 1e-4f);
    EXPECT_LT(calmSize, fullSize);
    EXPECT_GT(calmSize, 0);
}

} // namespace
