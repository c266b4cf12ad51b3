// Input scripts: what a script says reaches the input as a window's events would (fingers,
// taps, keys, pad sticks, at their frames), a named tap lands on the centre of what the object
// shows, and a line that cannot be played is refused with FILE:LINE and the reason.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using app::Script;
using app::ScriptEvent;
using Kind = app::ScriptEvent::Kind;

namespace {

// ASSERT macros cannot be used here, since they return void and this function returns a value. A
// failed parse is therefore only recorded and the caller goes on with the script as the parser
// left it, so callers check the event count before indexing.
Script parsed(const std::string& text) {
    Script s;
    std::string error;
    EXPECT_TRUE(Script::parse(text, "s.txt", s, error)) << error;
    return s;
}

TEST(ScriptParse, EveryEventAndItsValues) {
    const Script s = parsed("# a comment, then a blank line\n"
                            "\n"
                            "10 down 1 100 50.5   # trailing comment\n"
                            "+2 move 1 120 60\n"
                            "+0 up 1\n"
                            "20 tap 640 360\n"
                            "30 tap \"One Player\"\n"
                            "30 key down Left\n"
                            "31\tkey up left\r\n"
                            "40 stick red 0.6 -0.8\n"
                            "41 stick blue off\n"
                            "45 focus lost\n"
                            "46 focus gained\n"
                            "50 screenshot \"shots/a \\\"b\\\".png\"\n"
                            "60 quit\n");
    // Thirteen event lines give fifteen events, because the two taps each add a release of their
    // own. An assertion, not an expectation, because the lines below index up to 14.
    ASSERT_EQ(s.events.size(), 15u);
    const ScriptEvent& down = s.events[0];
    EXPECT_EQ(down.kind, Kind::Down);
    EXPECT_EQ(down.frame, 10);
    EXPECT_EQ(down.line, 3);
    EXPECT_EQ(down.finger, 1);
    EXPECT_EQ(down.pos.x, 100);
    EXPECT_EQ(down.pos.y, 50.5f);
    EXPECT_EQ(s.events[1].frame, 12) << "+2 counts from the line above";
    // +0 keeps the frame of the line above, so the finger lifts in frame 12, the frame it moved
    // in.
    EXPECT_EQ(s.events[2].kind, Kind::Up);
    EXPECT_EQ(s.events[2].frame, 12);
    // A tap is the mouse's press at its frame and its release at the next one.
    EXPECT_EQ(s.events[3].kind, Kind::Down);
    EXPECT_EQ(s.events[3].finger, 0);
    EXPECT_EQ(s.events[4].kind, Kind::Up);
    EXPECT_EQ(s.events[4].frame, 21);
    // A named tap keeps its name as text until it is played, since the object's place is known
    // only in a running scene. It is written at frame 30 and so is the key press after it, which
    // is why the key is event 6 and the tap's release event 7, ahead of frame 31's own key line.
    EXPECT_EQ(s.events[5].kind, Kind::TapObject);
    EXPECT_EQ(s.events[5].text, "One Player");
    EXPECT_EQ(s.events[6].kind, Kind::Key);
    EXPECT_EQ(s.events[6].key, SDL_SCANCODE_LEFT);
    EXPECT_TRUE(s.events[6].down);
    EXPECT_EQ(s.events[7].kind, Kind::Up) << "the tap's release opens frame 31";
    EXPECT_EQ(s.events[7].frame, 31);
    EXPECT_EQ(s.events[8].key, SDL_SCANCODE_LEFT) << "key names in any case";
    EXPECT_FALSE(s.events[8].down);
    EXPECT_EQ(s.events[9].kind, Kind::Stick);
    // Side 1 is red and side 0 is blue. The values 0.6 and -0.8 have length 1 (0.36 + 0.64), the
    // farthest a stick may go, so this line also covers the edge that StickTooFar crosses.
    EXPECT_EQ(s.events[9].side, 1);
    EXPECT_EQ(s.events[9].pos.y, -0.8f);
    EXPECT_EQ(s.events[10].kind, Kind::StickOff);
    EXPECT_EQ(s.events[10].side, 0);
    EXPECT_EQ(s.events[11].kind, Kind::Focus);
    EXPECT_FALSE(s.events[11].down) << "lost";
    EXPECT_TRUE(s.events[12].down) << "gained";
    // Within quotes a backslash before a quote puts the quote itself in the name. The script holds
    // \"b\" and the event holds "b"; the other backslashes above belong to the C++ literal.
    EXPECT_EQ(s.events[13].text, "shots/a \"b\".png");
    EXPECT_EQ(s.events[14].kind, Kind::Quit);
}

// One script with one fault. The pointers refer to string literals, which live as long as the
// program, so copies made by the test framework stay valid.
struct BadScript {
    const char* name;
    const char* text;
    const char* error;   // the whole line, or its start when it ends in "..."
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes. It has to stay in the
// namespace of BadScript to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const BadScript& c) { return os << c.name; }

class ScriptRefusal : public ::testing::TestWithParam<BadScript> {};

// Runs once for each row of kBadScripts. The expected text is compared whole, so a changed wording
// fails, unless the row ends in three dots, which limits the comparison to what stands before
// them.
TEST_P(ScriptRefusal, NamesTheFileTheLineAndTheFault) {
    const BadScript& c = GetParam();
    Script s;
    std::string error;
    ASSERT_FALSE(Script::parse(c.text, "s.txt", s, error));
    std::string want = c.error;
    // The length must exceed 3, so a row of nothing but dots is compared literally. Cut to an
    // empty prefix, it would match whatever error came back.
    if (want.size() > 3 && want.compare(want.size() - 3, 3, "...") == 0) {
        want.resize(want.size() - 3);
        // Taking the substring from position 0 is valid for an error shorter than the prefix too:
        // it yields the whole error, which then fails the comparison.
        EXPECT_EQ(error.substr(0, want.size()), want) << error;
    } else {
        EXPECT_EQ(error, want);
    }
    // Checked apart from the text because a prefix row leaves the tail of its message unseen, and
    // a line break there would go unnoticed.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The first member becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. In MouseHeldByATap the tap of frame 1 lets go at frame 2, so lifting
// finger 0 in frame 1 clashes with it. The last row expects a visible backslash sequence where its
// script has a real escape byte.
const BadScript kBadScripts[] = {
    {"UnknownEvent", "1 tap 5 5\n2 tapp 5 5\n",
     "s.txt:2: unknown event 'tapp' (one of: down, move, up, tap, key, stick, focus, screenshot, quit)"},
    {"NoFrame", "tap 5 5\n", "s.txt:1: 'tap' is not a frame number..."},
    {"NegativeFrame", "-4 quit\n", "s.txt:1: '-4' is not a frame number..."},
    {"OnlyAFrame", "12\n", "s.txt:1: an event is missing after the frame number"},
    {"FramesGoBack", "100 key down W\n50 key up W\n",
     "s.txt:2: frame 50 comes before frame 100 of the line above (the frames of a script never go back)"},
    {"FrameBeyondAnyRun", "1000000000001 quit\n", "s.txt:1: frame 1000000000001 is beyond the last frame..."},
    {"DownWithoutPosition", "1 down 1\n", "s.txt:1: write FRAME down FINGER X Y"},
    {"FingerOutOfRange", "1 down 16 5 5\n", "s.txt:1: '16' is not a finger (0 = the mouse, 1 to 15 = touches)"},
    {"PixelNotANumber", "1 down 1 5 top\n", "s.txt:1: 'top' is not a pixel coordinate (0 to 16384)"},
    {"PixelOffTheScale", "1 tap 5 99999\n", "s.txt:1: '99999' is not a pixel coordinate (0 to 16384)"},
    {"NotANumberPixel", "1 tap nan 5\n", "s.txt:1: 'nan' is not a pixel coordinate (0 to 16384)"},
    {"MoveOfAFingerNotDown", "1 down 1 5 5\n2 move 2 6 6\n", "s.txt:2: finger 2 is not down"},
    {"UpOfAFingerNotDown", "# nothing held\n3 up 1\n", "s.txt:2: finger 1 is not down"},
    {"FingerDownTwice", "1 down 3 5 5\n2 down 3 6 6\n", "s.txt:2: finger 3 is already down"},
    {"MouseHeldByATap", "1 tap 5 5\n1 up 0\n",
     "s.txt:2: finger 0 (the mouse) cannot be used: the tap of line 1 holds it until the frame after its own"},
    {"TapOverAHeldMouse", "1 down 0 5 5\n2 tap \"Quit\"\n", "s.txt:2: finger 0 (the mouse) is already down"},
    {"TapWithThreeValues", "1 tap 1 2 3\n", "s.txt:1: write FRAME tap X Y, or FRAME tap \"NAME\""},
    {"TapOfAnEmptyName", "1 tap \"\"\n", "s.txt:1: tap needs the name or tag of an object, not an empty one"},
    {"UnclosedQuote", "1 tap \"One Player\n", "s.txt:1: a quoted name is not closed (a \" is missing)"},
    {"UnknownKey", "1 key down Hyper\n", "s.txt:1: unknown key 'Hyper'..."},
    {"KeyWithoutDirection", "1 key W\n", "s.txt:1: write FRAME key down KEY, or FRAME key up KEY"},
    {"KeyDownTwice", "1 key down W\n2 key down W\n", "s.txt:2: key W is already down"},
    {"KeyUpNotDown", "1 key up Space\n", "s.txt:1: key Space is not down"},
    {"StickOfNoSide", "1 stick green 0 1\n", "s.txt:1: write FRAME stick blue|red X Y, or FRAME stick blue|red off"},
    {"StickTooFar", "1 stick blue 1 1\n", "s.txt:1: the blue stick goes at most 1 from its centre"},
    {"StickNotANumber", "1 stick red up 0\n", "s.txt:1: 'up' is not a stick value (-1 to 1)"},
    {"ScreenshotWithoutFile", "1 screenshot\n", "s.txt:1: write FRAME screenshot FILE"},
    {"FocusOfNoKind", "1 focus away\n", "s.txt:1: write FRAME focus lost|gained"},
    {"QuitWithAValue", "1 quit now\n", "s.txt:1: write FRAME quit"},
    {"SomethingAfterQuit", "5 quit\n6 tap 1 1\n", "s.txt:2: nothing can follow the quit of frame 5"},
    {"ControlCharactersAreShownEscaped", "1 \x1b[31m\n", "s.txt:1: unknown event '\\x1b[31m'..."},
};

// The lambda replaces the default numeric suffix with the row's name, so a single case can be
// picked by a test filter.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefusal, ::testing::ValuesIn(kBadScripts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ScriptParse, AFrameLimitRefusesLinesPastTheRun) {
    // The second tap presses at frame 299 and lets go at 300. A run of 300 frames ends with frame
    // 299, so only the release falls outside and the script fits; in a run of 200 the press itself
    // is too late.
    const Script s = parsed("10 tap 5 5\n299 tap 5 5\n");
    std::string error;
    EXPECT_TRUE(s.fitsIn(300, error)) << "the last tap's release may fall after the run";
    EXPECT_FALSE(s.fitsIn(200, error));
    // The script was parsed before the limit was given, so it has to keep its file name and line
    // numbers for this message.
    EXPECT_EQ(error, "s.txt:2: frame 299 is past the run's last frame (the last of --frames 200 is frame 199)");
}

TEST(ScriptLoad, OnlyARegularFileOfModestSizeIsRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "duel-script-load";
    // A folder left by a run that stopped early is cleared first, so its files cannot affect the
    // cases.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big.txt").string();
    // One byte over the limit. The content is a single long comment, so it holds no faulty event
    // and the size is the reason for refusal. The temporary stream closes at the end of the
    // statement, which puts the bytes on disk before the load.
    std::ofstream(big) << std::string(Script::kMaxFileBytes + 1, '#');
    const std::string shots = (dir / "shots.txt").string();
    std::ofstream(shots) << "5 screenshot " << (dir / "no-such-folder" / "a.png").string() << "\n";
    // The cases cover a folder, a device that would supply bytes without end, a missing file, a
    // file too large and a script whose screenshot has nowhere to go.
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.string(), "the script is not a regular file"},
        {"/dev/zero", "the script is not a regular file"},
        {(dir / "missing.txt").string(), "the script cannot be read"},
        {big, "the script is larger than 1024 KiB"},
        {shots, "shots.txt:1: the screenshot"},   // its folder does not exist: refused before the run
    };
    for (const Case& c : cases) {
        Script s;
        std::string error;
        EXPECT_FALSE(Script::load(c.path, s, error)) << c.path;
        // Searches for a part of the message rather than the whole, since the temporary folder's
        // path differs between machines.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// A runtime with a screen-space canvas holding a button, a world-space canvas, a camera and
// world objects: a sprite, a collider, a parent that shows only through its children.
class ScriptTargets : public ::testing::Test {
protected:
    // Builds the scene shared by the tests below. GoogleTest makes a new fixture for every test,
    // so an object moved in one test is back in place in the next.
    ScriptTargets() : rt(options()) {
        eng::Scene& scene = rt.scene();
        eng::SceneObject* cam = scene.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setLocalPosition({2, 1, -10});
        cam->addComponent<eng::Camera>().orthographicSize = 5;   // 72 pixels a unit on 800 x 720

        eng::SceneObject* canvas = scene.createObject("Canvas");
        // The render mode is left at its default, which these tests take as screen space; the
        // second canvas asks for world space explicitly.
        canvas->addComponent<eng::Canvas>();
        eng::SceneObject* button = scene.createObject("Play", canvas);
        auto& r = button->addComponent<eng::RectTransform>();
        // With anchors and pivot at the bottom-left, the anchored position is the button's lower
        // left corner. Its centre is then (100 + 200 / 2, 40 + 80 / 2) = (200, 80).
        r.setAnchors({0, 0}, {0, 0});
        r.pivot = {0, 0};
        r.sizeDelta = {200, 80};
        r.setAnchoredPosition({100, 40});
        button->setTag("PlayTag");

        eng::SceneObject* world = scene.createObject("World Canvas");
        world->addComponent<eng::Canvas>().renderMode = eng::CanvasRenderMode::WorldSpace;
        eng::SceneObject* sign = scene.createObject("Sign", world);
        auto& sr = sign->addComponent<eng::RectTransform>();
        sr.sizeDelta = {2, 1};
        sign->transform().setLocalPosition({3, 2, 0});

        eng::SceneObject* sprite = scene.createObject("Shield Item");
        sprite->transform().setLocalPosition({-1, 0, 0});
        // The offset moves the drawn shape and not the object: the object is at x = -1 and the
        // shape's centre at -0.5. A tap aimed at the object's own position would miss the expected
        // point by 36 pixels.
        sprite->addComponent<eng::SpriteRenderer>(eng::Shape::rect({2, 2})).shape.offset = {0.5f, 0};

        eng::SceneObject* parent = scene.createObject("Skins Row");
        parent->transform().setLocalPosition({0, -3, 0});
        // The circles of radius 1 cover x from -3 to -1 and from 3 to 5, a span of -3 to 5 with
        // its centre at 1. The parent's own position is x = 0, so the two answers can be told
        // apart.
        for (float x : {-2.0f, 4.0f}) {
            eng::SceneObject* item = scene.createObject("Skin", parent);
            item->transform().setLocalPosition({x, 0, 0});
            item->addComponent<eng::SpriteRenderer>(eng::Shape::circle(1));
        }
        // Exists but is inactive, so that a tap by this name has to fail although the object is in
        // the scene.
        eng::SceneObject* hidden = scene.createObject("Hidden");
        hidden->setActive(false);
        scene.commit();
        rt.frame(0.02f);   // the canvases lay themselves out
    }
    // Static because it runs while the runtime member is being initialised, before the rest of the
    // fixture exists.
    static eng::RuntimeOptions options() {
        eng::RuntimeOptions o;
        o.screenWidth = 800;
        // The camera's half height of 5 units makes 10 units fill 720 pixels, hence 72 pixels a
        // unit. Changing either size shifts the expected world points below.
        o.screenHeight = 720;
        return o;
    }
    // The name must belong to an object in the scene, since the result of the search is
    // dereferenced. The start value of (-1, -1) lies off the screen, so it cannot pass for one of
    // the expected centres.
    eng::Vec2 centre(const char* name) {
        eng::Vec2 at{-1, -1};
        EXPECT_TRUE(app::screenCentreOf(rt, *rt.scene().find(name), at)) << name;
        return at;
    }
    // Plays `text` for frames 0..frames-1, returning the first error.
    std::string play(const std::string& text, int frames) {
        Script s;
        std::string error;
        // Parse errors and playing errors come back the same way, and an empty string means that
        // all frames were played.
        if (!Script::parse(text, "s.txt", s, error)) return error;
        app::ScriptPlayer player(std::move(s));
        for (int f = 0; f < frames; ++f) {
            // The order matters: input begins its frame, the player adds the script's events, the
            // state is sampled, and then the runtime runs. Entry f of the samples is thus the
            // input as frame f receives it.
            rt.input().beginFrame();
            // Returns before the samples are taken, so after an error the vectors hold only the
            // frames that came before it.
            if (!player.beforeFrame(f, rt, error)) return error;
            seen.push_back(rt.input().touches());
            sticks.push_back(rt.input().deviceStick(1));
            rt.frame(0.02f);
        }
        return "";
    }
    eng::Runtime rt;
    std::vector<std::vector<eng::Touch>> seen;   // the touches each frame saw
    std::vector<eng::DeviceStick> sticks;        // the red stick each frame saw
};

TEST_F(ScriptTargets, ANamedTapLandsOnTheCentreOfWhatTheObjectShows) {
    // A screen-space element: its rectangle, in pixels from the bottom-left.
    EXPECT_EQ(centre("Play"), (eng::Vec2{200, 80}));
    // World objects through the camera at (2, 1), 72 pixels a unit, screen centre (400, 360).
    auto near = [](eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
    // The sign at (3, 2) is one unit right of and one above the camera at (2, 1), which gives
    // (472, 432).
    EXPECT_PRED2(near, centre("Sign"), (eng::Vec2{400 + 72, 360 + 72})) << "a world-space canvas element";
    // The shape's centre (-0.5, 0) is 2.5 units left of and 1 below the camera, which gives (220,
    // 288).
    EXPECT_PRED2(near, centre("Shield Item"), (eng::Vec2{400 - 2.5f * 72, 360 - 72})) << "the shape's offset counts";
    // The span's centre (1, -3) is 1 unit left of and 4 below the camera, which gives (328, 72).
    EXPECT_PRED2(near, centre("Skins Row"), (eng::Vec2{400 - 1 * 72, 360 - 4 * 72})) << "the span of its children";
}

TEST_F(ScriptTargets, FingersKeysAndSticksArriveAtTheirFrames) {
    // Must succeed before the samples are read: an empty result means that entries 0 to 9 exist.
    ASSERT_EQ(play("1 down 2 100 20\n"
                   "2 move 2 150 20\n"
                   "3 up 2\n"
                   "4 tap \"PlayTag\"\n"
                   "6 key down Right\n"
                   "7 stick red 0 -1\n"
                   "8 stick red off\n"
                   "9 focus lost\n",
                   10),
              "");
    EXPECT_FALSE(rt.device().hasFocus()) << "the script's focus reaches the device";
    ASSERT_EQ(seen[1].size(), 1u);
    EXPECT_EQ(seen[1][0].fingerId, 2);
    // Scripts measure y downward and the input upward, so 20 on a screen 720 high becomes 720 - 20
    // = 700.
    EXPECT_EQ(seen[1][0].position, (eng::Vec2{100, 700})) << "script pixels count from the top";
    EXPECT_EQ(seen[2][0].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(seen[3][0].phase, eng::TouchPhase::Ended);
    ASSERT_EQ(seen[4].size(), 1u);
    EXPECT_EQ(seen[4][0].fingerId, 0) << "a tap is the mouse";
    // The same centre as for the button's name, with no flip of y, as it is already measured from
    // the bottom.
    EXPECT_EQ(seen[4][0].position, (eng::Vec2{200, 80})) << "found by its tag";
    EXPECT_EQ(seen[4][0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(seen[5][0].phase, eng::TouchPhase::Ended) << "and lets go a frame later";
    // The ended touch is reported for one frame only and is gone in the next.
    EXPECT_TRUE(seen[6].empty());
    // The script presses the key at frame 6 and has no release for it. It still counts as held
    // after the focus loss of frame 9, and the stick checks below rely on it being held at frames
    // 7 and 8.
    EXPECT_TRUE(rt.input().keyDown(SDL_SCANCODE_RIGHT));
    EXPECT_EQ(sticks[6].direction, (eng::Vec2{1, 0})) << "the key drives the red stick";
    // Stick values are passed on with their sign, unlike the y of fingers: -1 in the script is -1
    // in the direction.
    EXPECT_EQ(sticks[7].direction, (eng::Vec2{0, -1})) << "the pad's stick replaces the keys";
    EXPECT_TRUE(sticks[7].held);
    EXPECT_EQ(sticks[8].direction, (eng::Vec2{1, 0})) << "off gives the side back to its keys";
}

TEST_F(ScriptTargets, ANamedTapOnNothingEndsWithItsLine) {
    // The first tap succeeds, which shows that names are looked up when their frame comes: the
    // error appears at frame 5, not when the script is parsed.
    EXPECT_EQ(play("2 tap \"Play\"\n5 tap \"Hidden\"\n", 10),
              "s.txt:2: no active object is named or tagged \"Hidden\" at frame 5 (scene \"\")");
}

TEST_F(ScriptTargets, ANamedTapOffTheScreenEndsWithItsLine) {
    // With its offset the shape's centre is at x = 40.5, 38.5 units right of the camera. That is
    // pixel 400 + 38.5 * 72 = 3172 on a screen 800 wide, so the object is found but cannot be
    // tapped.
    rt.scene().find("Shield Item")->transform().setLocalPosition({40, 0, 0});
    EXPECT_EQ(play("3 tap \"Shield Item\"\n", 5), "s.txt:1: \"Shield Item\" is not on the screen at frame 3");
}

} // namespace
