/*
 * Plays a recorded run in a window or headless, with a control bar drawn over it. Two runtimes are
 * at work: the watched one, reached through ReplayWatch, and a second that holds the bar's scene
 * and takes the window's and the script's events. Each pass of the loop turns keys and bar presses
 * into calls on the watch, advances it by the time passed, copies its state into the bar and, in a
 * window, renders. A seek can replace the watched runtime, so the renderer is made in the onStart
 * callback rather than once.
 */
#include "app/ReplayViewer.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/OutputFile.h"
#include "app/Replay.h"
#include "app/ReplayWatch.h"
#include "app/Screenshot.h"
#include "app/Script.h"
#include "app/SeekBar.h"
#include "app/Signals.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

namespace ui = content::ui;
namespace palette = content::palette;
using eng::Vec2;

// A headless pass counts as this fixed time instead of a measured one, so progress per pass does
// not depend on the machine.
constexpr float kHeadlessFrame = 0.02f;
constexpr double kWindowFrame = 1.0 / 60.0;
constexpr double kJumpSeconds = 5;

// The viewer's bar, in canvas units of the 1280 x 720 reference screen.
struct PanelLooks {
    float height = 100;
    float rowY = 12, rowHeight = 52;       // the lower row: button, time, bar, speed
    // The insets keep clear of the neighbours in the row: on the left the button spans 20 to 72
    // and the time 86 to 326, on the right the speed takes 100 units, 20 from the edge. Widening
    // either means moving the inset too.
    float seekLeft = 330, seekRight = 130; // the bar's insets from the panel's ends
    float track = 8, knob = 24;
    eng::Color panel{0.07f, 0.08f, 0.11f, 1.0f};
    eng::Color trackColor{1, 1, 1, 0.22f};
    eng::Color good{0.45f, 0.90f, 0.50f};
};

const char* kKeysHint = "Space pause   , .  frame   \xe2\x86\x90 \xe2\x86\x92  5 s   \xe2\x86\x91 \xe2\x86\x93  speed   "
                        "Home End   click the bar to seek   Q quit";

// Handles into the controls' scene, filled by buildPanel and used by showState on every pass; they
// are of use only as long as that scene lives.
struct Panel {
    eng::Text* time = nullptr;
    eng::Text* speed = nullptr;
    eng::Text* status = nullptr;
    eng::SceneObject* playIcon = nullptr;
    eng::SceneObject* pauseIcon = nullptr;
    eng::RectTransform* seek = nullptr;
    eng::RectTransform* fill = nullptr;
    eng::RectTransform* knob = nullptr;
    eng::RectTransform* target = nullptr;
    SeekBar* bar = nullptr;
    PanelLooks looks;
};

eng::Text& aligned(eng::Text& t, eng::TextAnchor a) {
    t.alignment = a;
    return t;
}

Panel buildPanel(eng::Scene& scene, std::function<void()> playPause, std::function<void(float)> seekTo) {
    Panel p;
    const PanelLooks& l = p.looks;
    eng::SceneObject* canvas = ui::canvas(scene, "Watch Canvas", 0);
    eng::SceneObject* strip = ui::panel(scene, canvas, "Watch Bar", {{0, 0}, {1, 0}, {0.5f, 0}}, {0, 0}, {0, l.height},
                                        l.panel, eng::Shape::rect({1, 1}));
    const ui::Anchor topLeft{{0, 1}, {0, 1}, {0, 1}}, topRight{{1, 1}, {1, 1}, {1, 1}};
    const ui::Anchor lowLeft{{0, 0}, {0, 0}, {0, 0}}, lowRight{{1, 0}, {1, 0}, {1, 0}};
    aligned(ui::label(scene, strip, "Watch Keys", kKeysHint, topLeft, {24, -6}, {860, 30}, 18, palette::TextDim, false),
            eng::TextAnchor::MiddleLeft);
    p.status = &aligned(ui::label(scene, strip, "Watch Status", "", topRight, {-24, -6}, {420, 30}, 18, palette::TextDim,
                                  false),
                        eng::TextAnchor::MiddleRight);

    eng::Button& play = ui::button(scene, strip, "Watch Play", "", lowLeft, {20, l.rowY}, {l.rowHeight, l.rowHeight},
                                   std::move(playPause), palette::Button);
    p.playIcon = &aligned(ui::label(scene, &play.object(), "Watch Play Icon", "\xe2\x96\xb6", ui::Anchor::centre(),
                                    {3, 0}, {l.rowHeight, l.rowHeight}, 26, palette::Text),
                          eng::TextAnchor::MiddleCenter)
                      .object();
    // The pause icon is two 7-unit strips at the ends of a 22-unit element, which leaves a gap of
    // 8 between them.
    p.pauseIcon = ui::element(scene, &play.object(), "Watch Pause Icon", ui::Anchor::centre(), {0, 0}, {22, 24});
    ui::panel(scene, p.pauseIcon, "Watch Pause Left", {{0, 0}, {0, 1}, {0, 0.5f}}, {0, 0}, {7, 0}, palette::Text,
              eng::Shape::rect({1, 1}));
    ui::panel(scene, p.pauseIcon, "Watch Pause Right", {{1, 0}, {1, 1}, {1, 0.5f}}, {0, 0}, {7, 0}, palette::Text,
              eng::Shape::rect({1, 1}));
    p.time = &aligned(ui::label(scene, strip, "Watch Time", "", lowLeft, {86, l.rowY}, {240, l.rowHeight}, 22,
                                palette::Text, false),
                      eng::TextAnchor::MiddleLeft);
    p.speed = &aligned(ui::label(scene, strip, "Watch Speed", "", lowRight, {-20, l.rowY}, {100, l.rowHeight}, 24,
                                 palette::Gold),
                       eng::TextAnchor::MiddleRight);

    // The bar: a press or a drag picks a place, the release goes there.
    eng::SceneObject* seek = ui::panel(scene, strip, "Watch Seek", {{0, 0}, {1, 0}, {0.5f, 0}},
                                       {(l.seekLeft - l.seekRight) * 0.5f, l.rowY},
                                       {-(l.seekLeft + l.seekRight), l.rowHeight}, eng::Color::clear(),
                                       eng::Shape::rect({1, 1}));
    // The seek panel stretches with the strip: its width is the strip's less 330 + 130, and its
    // centre is shifted by (330 - 130) / 2 = 100. On a 1280-unit strip it is 820 wide and runs
    // from 330 to 1150.
    p.seek = seek->getComponent<eng::RectTransform>();
    p.bar = &seek->addComponent<SeekBar>();
    p.bar->onSeek = std::move(seekTo);
    ui::panel(scene, seek, "Watch Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}, {0, 0}, {0, l.track}, l.trackColor,
              eng::Shape::rounded({1, 1}, l.track * 0.5f));
    // The pivot is on the left edge, so showState only has to set a width for the fill to grow to
    // the right.
    const ui::Anchor midLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    p.fill = ui::panel(scene, seek, "Watch Played", midLeft, {0, 0}, {0, l.track}, palette::Gold,
                       eng::Shape::rounded({1, 1}, l.track * 0.5f))
                 ->getComponent<eng::RectTransform>();
    // Same anchor, but with the pivot in the middle: a position here is where the centre of the
    // knob or target lies.
    const ui::Anchor knobAt{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};
    p.target = ui::panel(scene, seek, "Watch Target", knobAt, {0, 0}, {l.knob, l.knob}, palette::Gold.withAlpha(0.45f),
                         eng::Shape::circle(1))
                   ->getComponent<eng::RectTransform>();
    eng::Shape knob = eng::Shape::circle(1);
    knob.outlineWidth = 3;
    knob.outlineColor = palette::Ink;
    p.knob = ui::panel(scene, seek, "Watch Knob", knobAt, {0, 0}, {l.knob, l.knob}, palette::Text, knob)
                 ->getComponent<eng::RectTransform>();
    return p;
}

// Rounds to whole tenths before splitting, so a carry reaches the minutes: 59.96 s becomes 600
// tenths and reads 1:00.0, not 0:60.0. Negative times read as zero.
std::string clockText(double seconds) {
    const long long tenths = std::llround(std::max(0.0, seconds) * 10);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld.%lld", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return buf;
}

// %g drops trailing zeros: 0.5 gives "0.5x" and 2 gives "2x".
std::string speedText(float speed) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%gx", double(speed));
    return buf;
}

// Places the fill and knob as a fraction of the bar's present width: frame 300 of 1200 on an
// 820-unit bar lies at 205. A recording with no frames stays at 0 instead of dividing by zero.
void showState(Panel& p, ReplayWatch& watch, const std::string& status, eng::Color statusColor) {
    const float width = p.seek->rect().width;
    const float at = watch.frameCount() > 0 ? float(watch.frame()) / float(watch.frameCount()) : 0.0f;
    p.fill->sizeDelta = Vec2{at * width, p.looks.track};
    p.knob->setAnchoredPosition({at * width, 0});
    // During a drag the knob stays at the frame being shown while the target marks the picked
    // place.
    p.target->object().setActive(p.bar->dragging());
    if (p.bar->dragging()) p.target->setAnchoredPosition({p.bar->picked() * width, 0});
    p.time->text = clockText(watch.playedSeconds()) + " / " + clockText(watch.totalSeconds());
    p.speed->text = speedText(watch.speed());
    p.status->text = status;
    p.status->color = statusColor;
    // At the end the button offers play even when the watch is not paused, since pressing it there
    // starts the run again.
    const bool showPlay = watch.paused() || watch.atEnd();
    p.playIcon->setActive(showPlay);
    p.pauseIcon->setActive(!showPlay);
}

} // namespace

// Sets up the controls, the window and the watch, loops until something ends the viewing, then
// reports and tears down. A null script means there is none, and screenshotFile is used only when
// o.screenshot is not empty.
int watchReplay(const Options& o, const Replay& replay, ScriptPlayer* script, OutputFile& screenshotFile) {
    const ReplaySetup& setup = replay.setup;
    ReplayWatch watch(replay);

    // The viewer's controls: a runtime of their own, its scene drawn over the run's frames.
    eng::RuntimeOptions oo;
    oo.screenWidth = setup.width;
    oo.screenHeight = setup.height;
    eng::Runtime controls(oo);
    std::string error;
    int rc = 0;
    bool quit = false;
    // Only asks the loop to stop: the rest of the pass still runs unless the caller breaks out
    // itself.
    auto fail = [&](const std::string& why, int code) {
        eng::logError("watch", why);
        rc = code;
        quit = true;
    };
    // At the end, play starts the run again.
    auto playPause = [&] {
        if (!watch.atEnd()) return watch.setPaused(!watch.paused());
        if (!watch.seek(0, error)) return fail(error, 3);
        watch.setPaused(false);
    };
    auto seekTo = [&](float fraction) {
        // Rounds to the nearest frame: 0.5 of 1201 frames is 600.5 and goes to frame 601.
        if (!watch.seek(std::llround(double(fraction) * double(watch.frameCount())), error)) fail(error, 3);
    };
    Panel panel = buildPanel(controls.scene(), playPause, seekTo);
    controls.scene().commit();

    SDL_Window* window = nullptr;
    if (!o.headless) {
        window = SDL_CreateWindow("Ragdoll Duel - replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.width,
                                  setup.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            eng::logError("app", std::string("no window: ") + SDL_GetError());
            return 1;
        }
    }
    // Every run the watch starts gets the renderer anew (a seek backward starts a new one).
    const bool drawHeadless = (script && script->hasScreenshots()) || !o.screenshot.empty();
    std::unique_ptr<eng::Renderer> renderer;
    watch.onStart = [&](eng::Runtime& rt) {
        // The old renderer goes before the new one is made, so two never hold the same window.
        renderer.reset();
        if (window) renderer = eng::Renderer::createForWindow(window, rt);
        else if (drawHeadless) renderer = eng::Renderer::createOffscreen(setup.width, setup.height, rt);
        if (!renderer) return;
        renderer->overlay = &controls.scene();
        rt.setRenderer(renderer.get());
    };
    watch.start();
    // onStart has had its turn by now, so a window without a renderer means that creating it
    // failed. Headless this is not an error yet; a missing renderer matters only when the final
    // screenshot is due.
    if (window && !renderer) {
        SDL_DestroyWindow(window);
        return 1;
    }

    std::string status;
    eng::Color statusColor = palette::TextDim;
    // Set when the run first reaches its end. From then on the status text and colour stay as the
    // end check left them, even after a seek back.
    bool endTold = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    for (long long frame = 0; !quit; ++frame) {
        eng::Input& input = controls.input();
        input.beginFrame();
        double dt = kHeadlessFrame;
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) quit = true;
                input.handleEvent(e, setup.width, setup.height);
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            // Caps the step, so after a stall of two seconds the watch is advanced by 0.1 s rather
            // than leaping ahead.
            dt = std::min(0.1, double(now - last) / freq);
            last = now;
        }
        // A script's events are the viewer's: its named taps find the viewer's buttons.
        if (script && !script->beforeFrame(frame, controls, error)) {
            fail(error, 1);
            break;
        }
        auto pressed = [&input](SDL_Scancode k) { return input.keyPressed(k); };
        // Once one call fails, the && skips the seeks and steps after it, so error keeps the first
        // reason.
        bool ok = true;
        if (pressed(SDL_SCANCODE_SPACE) || pressed(SDL_SCANCODE_K)) playPause();
        if (pressed(SDL_SCANCODE_PERIOD)) ok = ok && watch.step(1, error);
        if (pressed(SDL_SCANCODE_COMMA)) ok = ok && watch.step(-1, error);
        if (pressed(SDL_SCANCODE_RIGHT)) ok = ok && watch.seekBy(kJumpSeconds, error);
        if (pressed(SDL_SCANCODE_LEFT)) ok = ok && watch.seekBy(-kJumpSeconds, error);
        if (pressed(SDL_SCANCODE_UP) || pressed(SDL_SCANCODE_EQUALS) || pressed(SDL_SCANCODE_KP_PLUS)) watch.faster();
        if (pressed(SDL_SCANCODE_DOWN) || pressed(SDL_SCANCODE_MINUS) || pressed(SDL_SCANCODE_KP_MINUS)) watch.slower();
        if (pressed(SDL_SCANCODE_HOME)) ok = ok && watch.seek(0, error);
        if (pressed(SDL_SCANCODE_END)) ok = ok && watch.seek(watch.frameCount(), error);
        if (input.backPressed() || pressed(SDL_SCANCODE_Q)) quit = true;
        if (!ok) fail(error, 3);
        // Runs before advance(), so a seek or pause made on the bar takes effect in this same
        // pass. If that seek failed, quit is already set and the watch is not advanced.
        controls.frame(float(dt));   // the bar's presses and the play button
        if (!quit && !watch.advance(dt, error)) fail(error, 3);

        if (watch.atEnd() && !endTold) {
            endTold = true;
            const ReplayWatch::End end = watch.endCheck(status);
            // Only a divergence changes the exit code. Of the other outcomes a match is shown in
            // green, the rest in the dim colour.
            if (end == ReplayWatch::End::Diverged) {
                eng::logError("replay", status);
                rc = 3;
                statusColor = palette::Danger;
            } else {
                eng::logInfo("replay", status);
                statusColor = end == ReplayWatch::End::Matches ? panel.looks.good : palette::TextDim;
            }
        } else if (!endTold) {
            status = watch.seeked() ? "seeked: the end will not be checked" : (watch.paused() ? "paused" : "");
        }
        showState(panel, watch, status, statusColor);

        if (window && renderer) {
            renderer->render();
            // Measured from the start of the pass, as last was set after the events were read. If
            // 5 ms are spent, 11.67 ms remain and the cast cuts the delay to 11.
            const double spent = double(SDL_GetPerformanceCounter() - last) / freq;
            if (spent < kWindowFrame) SDL_Delay(Uint32((kWindowFrame - spent) * 1000.0));
        }
        if (script) {
            if (!script->afterFrame(frame, controls, renderer.get(), !window, error)) {
                fail(error, 1);
                break;
            }
            if (controls.quitRequested()) quit = true;
        }
        // Leaves by the same way out as the other endings, so the hash, the screenshot and the
        // teardown still follow.
        if (StopSignals::received()) break;
        // Headless, the viewer ends once nothing is left to play and no event can come.
        const bool idle = watch.atEnd() || watch.paused();
        // With a script, an idle watch waits for the script's last frame, since a later event may
        // resume it: if the run ends at pass 150 and the last frame is 200, the loop goes on to
        // 200.
        if (!window && idle && (!script || frame >= script->lastFrame())) break;
    }

    // The loop ended before the run did: the line is logged, but its outcome leaves the exit code
    // alone.
    if (!endTold) {
        std::string line;
        watch.endCheck(line);
        eng::logInfo("replay", line);
    }
    // The hash is of the state the watched run stands at now, which after an early stop is not its
    // end.
    std::printf("state hash: %016llx\n", static_cast<unsigned long long>(runStateHash(watch.runtime())));
    std::fflush(stdout);
    if (!o.screenshot.empty()) {
        if (!renderer) {
            eng::logError("app", "no renderer for the screenshot");
            // An earlier failure keeps its code; the screenshot's 1 is used only when nothing
            // failed before.
            rc = rc ? rc : 1;
        } else if (writeScreenshot(*renderer, screenshotFile, !window)) {
            eng::logInfo("app", "screenshot written to " + o.screenshot);
        } else {
            rc = rc ? rc : 1;
        }
    }
    // The order matters: the runtime holds a plain pointer to the renderer, and the renderer draws
    // to the window, so each is let go before what it depends on.
    watch.runtime().setRenderer(nullptr);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    // A signal decides the exit code only if nothing else has failed.
    if (const int sig = StopSignals::received(); rc == 0 && sig) rc = StopSignals::exitCode(sig);
    return rc;
}

} // namespace app
