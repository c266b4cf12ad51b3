// Measures how a fighter feels in the real fight scene: standing still, walking, the power
// jump, the power block and getting up after a knock-down, and prints the figures. With
// --shots DIR it also writes close-up pictures of the poses (stand, walk, jump, block).
//
//   fighter_tuning [--shots DIR] [--seed S]
//
// Each scenario starts a fresh two-player fight on a flat arena and drives the blue fighter
// through its device stick, as the keys or a pad would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "game/GameStatics.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/PlayerDirection.h"
#include "game/match/GameManager.h"

using namespace eng;

namespace {

constexpr int kOpening = 60;   // steps until the opening freeze is over
// Seconds per physics step, used to turn step counts into seconds: 50 steps make one second, so
// the 100 measured steps of the walk are 2 s.
constexpr float kStep = 0.02f;

// An empty shots directory means no renderer is made, and the picture methods of Fight then return
// at once while the figures are still measured.
struct Options {
    std::string shots;
    uint64_t seed = 7;
};

// One fresh fight with the blue fighter's parts at hand.
class Fight {
public:
    // Only one Fight may exist at a time, because the game keeps global state such as
    // GameManager::instance. That state is reset first, so that nothing carries over from the
    // scenario before.
    explicit Fight(const Options& o, bool outlines = false) : opts_(o) {
        game::resetStatics();
        RuntimeOptions ro;
        ro.seed = o.seed;
        rt_ = std::make_unique<Runtime>(ro);
        content::registerScenes(*rt_);
        content::FightSetup setup;
        setup.onePlayer = false;
        setup.map = 0;   // a flat arena with spikes at both ends
        setup.healthBars = false;
        content::startFight(*rt_, setup);
        // Set between startFight, after which the instance can be used, and the step that builds
        // the scene, so the flags are in place while its objects are made.
        game::GameManager::instance->Outline1 = game::GameManager::instance->Outline2 = outlines;
        rt_->step();   // the fight scene is built at the end of this frame
        Scene& s = rt_->scene();
        // The lookups must follow the step above, since before it there are no fighters to find.
        // The results are used without a null check, so these names have to match the scene's
        // objects.
        torso = s.find("Corps")->getComponent<RigidBody>();
        torso2 = s.find("Corps 2")->getComponent<RigidBody>();
        head = s.find("Tete")->getComponent<RigidBody>();
        driver = s.find("bout")->getComponent<game::PlayerDirection>();
        blue = s.find("Perso");
        red = s.find("Perso 2");
        if (!o.shots.empty()) renderer_ = Renderer::createOffscreen(1280, 720, *rt_);
    }
    ~Fight() {
        // The renderer was created from the runtime and has to go before it. The statics are reset
        // last, once no game object is left that could still use them.
        renderer_.reset();
        rt_.reset();
        game::resetStatics();
    }

    Runtime& rt() { return *rt_; }
    // The stick keeps its position over the following steps until the next stick() or release(),
    // so a scenario sets it once and then steps. A zero direction counts as not touched, the same
    // as release().
    void stick(Vec2 dir) { rt_->input().setDeviceStick(0, {dir, !dir.isZero()}); }
    void release() { rt_->input().setDeviceStick(0, {{}, false}); }
    // The callback runs after each step, so it sees the state that step produced.
    void steps(int n, const std::function<void()>& each = {}) {
        for (int i = 0; i < n; ++i) {
            rt_->step();
            if (each) each();
        }
    }
    // The lowest point of the blue fighter's colliders.
    float lowest() const {
        float y = 1e9f;
        for (Collider* c : blue->getComponentsInChildren<Collider>()) {
            // The shield is a child of the fighter but not part of its body; counting it would
            // give a wrong foot height whenever it hangs lower than the feet.
            if (c->gameObject()->name().find("Bouclier") != std::string::npos) continue;
            Vec2 mn, mx;
            c->bounds(mn, mx);
            y = std::min(y, mn.y);
        }
        return y;
    }
    // The absolute value makes a lean to the left and one to the right count alike.
    static float tilt(const RigidBody* rb) { return std::fabs(Quat::wrapDegrees(rb->rotation())); }

    void shot(const std::string& name, float size = 4.2f, const RigidBody* centre = nullptr) {
        if (!renderer_) return;
        if (!centre) centre = torso;
        Camera* cam = rt_->scene().find("Main Camera")->getComponent<Camera>();
        // The picture borrows the game's own camera. Position and size are put back after
        // rendering, so later steps and wide shots see the camera as the game left it.
        Vec3 keep = cam->transform().position();
        float keepSize = cam->orthographicSize;
        Vec2 at = centre->position();
        cam->transform().setPosition({at.x, at.y - 0.5f, keep.z});
        cam->orthographicSize = size;
        renderer_->render();
        std::string path = opts_.shots + "/" + name + ".png";
        if (!renderer_->saveScreenshot(path)) std::fprintf(stderr, "could not write %s\n", path.c_str());
        cam->transform().setPosition(keep);
        cam->orthographicSize = keepSize;
    }
    // Adds the current close-up, halved, to a sheet of poses written by writeSheet().
    void sheetFrame(float size = 4.2f) {
        if (!renderer_) return;
        Camera* cam = rt_->scene().find("Main Camera")->getComponent<Camera>();
        Vec3 keep = cam->transform().position();
        float keepSize = cam->orthographicSize;
        Vec2 at = torso->position();
        cam->transform().setPosition({at.x, at.y - 0.5f, keep.z});
        cam->orthographicSize = size;
        renderer_->render();
        // Restored before the pixels are read, so that the early return below cannot leave the
        // camera moved.
        cam->transform().setPosition(keep);
        cam->orthographicSize = keepSize;
        std::vector<uint8_t> px;
        if (!renderer_->readPixels(px)) return;
        // The middle 640 x 640 of the 1280 x 720 frame, halved.
        const int w = 1280, cw = 320, ch = 320, x0 = 320, y0 = 40;
        // A cell holds 3 bytes per pixel while the frame read back has 4; the fourth is dropped.
        std::vector<uint8_t> cell(size_t(cw * ch * 3));
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Each cell pixel is the mean of a 2 x 2 block: pixel (0, 0) takes columns 320
                    // and 321 of rows 40 and 41, pixel (319, 319) ends at column 959, row 679. The
                    // sum is at most 4 x 255 = 1020, so a quarter of it fits a byte.
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            sum += px[size_t(((y0 + 2 * y + dy) * w + x0 + 2 * x + dx) * 4 + c)];
                    cell[size_t((y * cw + x) * 3 + c)] = uint8_t(sum / 4);
                }
        sheet_.push_back(std::move(cell));
    }
    void writeSheet(const std::string& name, int columns) {
        if (!renderer_ || sheet_.empty()) return;
        const int cw = 320, ch = 320;
        // Rounded up, so a partly filled last row gets its space: 13 cells in 6 columns give (13 +
        // 5) / 6 = 3 rows. Columns must be at least 1.
        int rows = int((sheet_.size() + size_t(columns) - 1) / size_t(columns));
        int W = cw * columns, H = ch * rows;
        // Filled with zeros, so places without a cell stay black.
        std::vector<uint8_t> img(size_t(W * H * 3), 0);
        for (size_t i = 0; i < sheet_.size(); ++i) {
            // Cells run left to right, then down: with 6 columns, cell 7 lands at x = 320, y =
            // 320.
            int ox = int(i % size_t(columns)) * cw, oy = int(i / size_t(columns)) * ch;
            for (int y = 0; y < ch; ++y)
                std::copy_n(&sheet_[i][size_t(y * cw * 3)], cw * 3, &img[size_t(((oy + y) * W + ox) * 3)]);
        }
        writePng(opts_.shots + "/" + name + ".png", W, H, 3, img.data());
        // Emptied so that the next sheet of the same fight starts with its own first pose.
        sheet_.clear();
    }
    void wideShot(const std::string& name) {
        if (!renderer_) return;
        renderer_->render();
        renderer_->saveScreenshot(opts_.shots + "/" + name + ".png");
    }

    // Borrowed from the scene, which owns the objects. They are looked up once in the constructor
    // and not refreshed, so they hold only as long as that scene stays loaded.
    RigidBody *torso = nullptr, *torso2 = nullptr, *head = nullptr;
    game::PlayerDirection* driver = nullptr;
    SceneObject *blue = nullptr, *red = nullptr;

private:
    Options opts_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::vector<uint8_t>> sheet_;
};

void standing(const Options& o) {
    Fight f(o);
    // The extra 100 steps (2 s) let the fighters settle after the opening, so the 5 s measured
    // next show steady standing and not the drop into place.
    f.steps(kOpening + 100);
    float maxTilt = 0, minHead = 1e9f, maxHead = -1e9f;
    f.steps(250, [&] {
        maxTilt = std::max({maxTilt, Fight::tilt(f.torso), Fight::tilt(f.torso2)});
        minHead = std::min(minHead, f.head->position().y);
        maxHead = std::max(maxHead, f.head->position().y);
    });
    f.shot("stand");
    f.shot("stand-red", 4.2f, f.red->transform().find("Corps d")->object().getComponent<RigidBody>());
    f.wideShot("stand-wide");
    std::printf("stand:  torso tilt max %.1f deg (target <= 25), head height %.2f .. %.2f\n", maxTilt, minHead,
                maxHead);
}

void outlined(const Options& o) {
    // This scenario yields pictures and no figures, so without a directory it skips building a
    // fight.
    if (o.shots.empty()) return;
    Fight f(o, true);
    f.steps(kOpening + 100);
    f.shot("stand-outlined");
    f.stick({1, 0.3f});
    f.steps(30);
    f.shot("walk-outlined");
}

void walking(const Options& o) {
    Fight f(o);
    f.red->setActive(false);   // a clear run over the whole arena
    f.steps(kOpening + 40);
    f.stick({1, 0});
    game::Jambe* leg = f.blue->transform().find("jambe")->object().getComponent<game::Jambe>();
    int swaps = 0, lastState = leg->state;
    float maxTilt = 0;
    // One second of run-up, so that the speed below is that of a steady walk without the start
    // from rest.
    f.steps(50);
    float x0 = f.torso->position().x;
    f.steps(100, [&] {
        if (leg->state != lastState) ++swaps;
        lastState = leg->state;
        maxTilt = std::max(maxTilt, Fight::tilt(f.torso));
    });
    float x1 = f.torso->position().x;
    f.shot("walk");
    f.wideShot("walk-wide");
    // Twelve poses, 3 steps apart, cover 0.72 s of the walk in two rows of six. They come after
    // the measured stretch, with the stick still held.
    for (int i = 0; i < 12; ++i) {
        f.sheetFrame();
        f.steps(3);
    }
    f.writeSheet("walk-sheet", 6);
    std::printf("walk:   %.2f units/s (target >= 4), leg phase changes in 2 s: %d, torso tilt max %.1f deg\n",
                (x1 - x0) / 2.0f, swaps, maxTilt);
}

void jumping(const Options& o, bool holdAfter) {
    Fight f(o);
    f.steps(kOpening + 60);
    // Taken before the stick goes up, so the rise is measured from the normal stance and not from
    // a pose during the charge.
    float standTorso = f.torso->position().y;
    f.stick({0, 1});
    int charge = 0;
    bool fired = false;
    int guard = 0;
    // The guard ends the wait after 300 steps (6 s) if no jump comes; charge then reads 300.
    while (!fired && guard++ < 300) {
        int before = f.driver->AbilityControl;
        f.steps(1);
        ++charge;
        // A jump shows as the counter falling from 44 to 0 within a single step, which is why its
        // value before the step is kept. A reset from a lower value is not taken for a jump.
        fired = before == 44 && f.driver->AbilityControl == 0;
    }
    if (!holdAfter) f.release();
    float clearance = 0, rise = 0;
    int n = 0;
    f.steps(150, [&] {
        // The greatest height of the lowest collider point, so both feet must be up for it to
        // grow. It is a plain world height, which takes the floor to be at y = 0.
        clearance = std::max(clearance, f.lowest());
        rise = std::max(rise, f.torso->position().y - standTorso);
        // Every sixth step among the first 72, at n = 0, 6 and so on to 66: twelve poses, two full
        // rows.
        if (n++ % 6 == 0 && n < 72) f.sheetFrame(6.0f);
    });
    f.writeSheet(holdAfter ? "jump-held-sheet" : "jump-sheet", 6);
    f.release();
    std::printf("jump%s fired after %d steps held, feet cleared %.2f units (target >= 4), torso rose %.2f\n",
                holdAfter ? " (stick held up):" : ":  ", charge, clearance, rise);
}

void blocking(const Options& o) {
    Fight f(o);
    f.steps(kOpening + 60);
    f.stick({0, -1});
    int guard = 0;
    // Without such a child the pointer stays null, both loops below are skipped and the printed
    // figures are zero.
    SceneObject* shield = f.blue->transform().find("Bouclier Bleu") ? &f.blue->transform().find("Bouclier Bleu")->object()
                                                                    : nullptr;
    while (shield && !shield->activeSelf() && guard++ < 300) f.steps(1);
    // Let go as soon as the shield is up, so the time counted next is how long it lasts without
    // the stick being held.
    f.release();
    int life = 0;
    float maxScale = 0, maxOffset = 0;
    // Ends when the shield switches itself off, or after 400 steps (8 s) if it stays up.
    while (shield && shield->activeSelf() && life < 400) {
        f.steps(1);
        ++life;
        maxScale = std::max(maxScale, shield->transform().localScale().x);
        Vec2 c = shield->transform().position().xy();
        maxOffset = std::max(maxOffset, distance(c, f.torso->position()));
        if (life % 9 == 1) f.sheetFrame(5.0f);
    }
    f.writeSheet("block-sheet", 6);
    std::printf("block:  raised after %d steps, up for %d steps, size up to %.2f, shield centre within %.2f of the torso\n",
                guard, life, maxScale, maxOffset);
}

// Time until the torso is within 25 degrees of upright and the head back at 85 % of its
// standing height, held for 10 steps.
float timeToStand(Fight& f, float standHead, int limit) {
    // Counts good steps in a row; a single bad one starts it again, so swinging through the
    // upright pose does not pass for standing.
    int ok = 0;
    for (int i = 1; i <= limit; ++i) {
        f.steps(1);
        bool up = Fight::tilt(f.torso) < 25 && f.head->position().y > 0.85f * standHead;
        ok = up ? ok + 1 : 0;
        // The time is that of the first of the ten good steps: if the tenth is step 60, standing
        // began at step 51, and 51 x 0.02 gives 1.02 s.
        if (ok >= 10) return float(i - 9) * kStep;
    }
    // Not standing within the limit; a real time is always above zero, so -1 cannot be mistaken
    // for one.
    return -1;
}

void knockDown(const Options& o) {
    // A hard hit: both torso parts stunned as a weapon hit stuns them, and a shove. Timed from
    // the moment the head is down (below half its standing height) until the fighter stands.
    {
        Fight f(o);
        f.steps(kOpening + 60);
        float standHead = f.head->position().y;
        for (auto* e : f.blue->getComponentsInChildren<game::Equilibre>()) e->stun = 300;
        f.torso->addForce({-45, 10}, ForceMode::Impulse);
        f.head->addForce({-15, 0}, ForceMode::Impulse);
        int downAt = -1, upAt = -1, ok = 0;
        float lowestHead = 1e9f;
        for (int i = 1; i <= 400 && upAt < 0; ++i) {
            // Taken before the step, so the first picture shows the pose at the moment of the hit.
            // Steps 1, 9 and so on to 97 make 13 pictures.
            if (i % 8 == 1 && i < 100) f.sheetFrame(5.0f);
            f.steps(1);
            float h = f.head->position().y;
            lowestHead = std::min(lowestHead, h);
            if (downAt < 0 && h < 0.5f * standHead) downAt = i;
            // Upright steps count only once the head has been down; otherwise the first steps
            // after the hit, before the fall, could pass for a recovery. With a standing head
            // height of 2.0, down is below 1.0 and up again above 1.7.
            bool up = downAt >= 0 && Fight::tilt(f.torso) < 25 && h > 0.85f * standHead;
            ok = up ? ok + 1 : 0;
            if (ok >= 10) upAt = i - 9;
        }
        f.writeSheet("hit-sheet", 6);
        std::printf("hit:    head down to %.2f after %.2f s, back on its feet %.2f s later (target <= 2)\n", lowestHead,
                    float(downAt) * kStep, upAt > 0 ? float(upAt - downAt) * kStep : -1.0f);
    }
    // Lying flat on the ground.
    {
        Fight f(o);
        f.steps(kOpening + 60);
        float standHead = f.head->position().y;
        // All parts turn about this one point on the ground below the torso, by the same angle, so
        // their places relative to each other, and with them the joints, are kept.
        Vec2 pivot{f.torso->position().x, 0};
        for (SceneObject* p : f.blue->children()) {
            auto* rb = p->getComponent<RigidBody>();
            if (!rb || !p->activeSelf()) continue;
            Vec2 rel = rb->position() - pivot;
            // A part 2 units above the pivot ends 2 units to its side, at height 0.6; the lift
            // keeps the lying body from starting inside the floor.
            Vec2 moved = rotate(rel, 90) + pivot + Vec2{0, 0.6f};
            p->transform().setPositionAndRotation({moved.x, moved.y, 0}, Quat::fromAngle(rb->rotation() + 90));
            // Speeds left from standing would point the wrong way after the turn, so each part
            // starts at rest.
            rb->setVelocity({});
            rb->setAngularVelocity(0);
        }
        // One step for the physics to take up the new pose; it is not part of the printed time.
        f.steps(1);
        float t = timeToStand(f, standHead, 300);
        std::printf("lying:  back on its feet after %.2f s (target <= 2)\n", t);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value fails this test and ends in the usage message.
        if (a == "--shots" && i + 1 < argc) o.shots = argv[++i];
        else if (a == "--seed" && i + 1 < argc) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: fighter_tuning [--shots DIR] [--seed S]\n");
            return 2;
        }
    }
    Log::setLevel(LogLevel::Warn);
    // Each scenario builds its own fight from the same seed, so they can be reordered or left out
    // without changing each other's figures.
    standing(o);
    outlined(o);
    walking(o);
    jumping(o, false);
    jumping(o, true);
    blocking(o);
    knockDown(o);
    // The targets are only printed beside the figures, not checked: a missed one does not change
    // the exit code.
    return 0;
}
