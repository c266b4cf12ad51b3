#pragma once
// The fight's two sticks on a 1280 x 720 screen-space canvas (one canvas unit per pixel), built
// as the fight scene builds them: a 240 x 240 background placed by its bottom-right corner,
// child 0 the ring shown on touch, child 1 the knob.

#include <string>
#include <vector>

#include "content/UiKit.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/StickBase.h"
#include "support/GameFixture.h"

namespace fightertest {

class StickFixture : public testsupport::GameTest {
public:
    static constexpr float kSize = 240;

protected:
    // Bottom-right corners of the two backgrounds, in pixels.
    static constexpr eng::Vec2 kLeftCorner{300, 50};
    static constexpr eng::Vec2 kRightCorner{1220, 50};

    eng::SceneObject* canvas = nullptr;

    void SetUp() override { canvas = content::ui::canvas(scene(), "Fight Canvas", 10); }

    eng::SceneObject* stickObject(const std::string& name, bool right) {
        content::ui::Anchor a = right ? content::ui::Anchor::bottomRight() : content::ui::Anchor::bottomLeft();
        a.pivot = {1, 0};
        eng::Vec2 pos = right ? eng::Vec2{kRightCorner.x - 1280, kRightCorner.y} : kLeftCorner;
        eng::SceneObject* base = content::ui::panel(scene(), canvas, name, a, pos, {kSize, kSize}, {1, 1, 1, 0.1f},
                                                    eng::Shape::circle(1));
        content::ui::panel(scene(), base, name + " Area", content::ui::Anchor::centre(), {0, 0}, {236, 236},
                           {1, 1, 1, 0.06f}, eng::Shape::ring(1, 0.04f));
        content::ui::panel(scene(), base, name + " Knob", content::ui::Anchor::centre(), {0, 0}, {96, 96},
                           {1, 1, 1, 0.45f}, eng::Shape::circle(1));
        return base;
    }
    template <class Stick> Stick& addStick(const std::string& name, bool right) {
        return stickObject(name, right)->addComponent<Stick>();
    }
    // Commits what was built and runs one step, so that every start hook has run.
    void settle() {
        scene().commit();
        rt.step();
    }

    static eng::Vec2 corner(const eng::SceneObject& o) {
        eng::Vec3 p = o.transform().position();
        return {p.x, p.y};
    }
    static eng::Vec2 knobOffset(const game::StickBase& s) {
        return s.transform().child(1).object().getComponent<eng::RectTransform>()->anchoredPosition();
    }
    static eng::Vec2 centreOf(eng::Vec2 bottomRight) { return {bottomRight.x - kSize / 2, bottomRight.y + kSize / 2}; }

    void press(int finger, eng::Vec2 p) {
        rt.input().pressFinger(finger, p);
        rt.step();
    }
    void drag(int finger, eng::Vec2 p) {
        rt.input().moveFinger(finger, p);
        rt.step();
    }
    void lift(int finger) {
        rt.input().releaseFinger(finger);
        rt.step();
    }
};

// Collects the error lines logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    eng::LogLevel before = eng::Log::level();
    ErrorLog() {
        eng::Log::setLevel(eng::LogLevel::Error);
        eng::Log::setSink([this](eng::LogLevel l, std::string_view, std::string_view msg) {
            if (l == eng::LogLevel::Error) lines.emplace_back(msg);
        });
    }
    ~ErrorLog() {
        eng::Log::setSink({});
        eng::Log::setLevel(before);
    }
    bool has(const std::string& s) const {
        for (auto& l : lines)
            if (l == s) return true;
        return false;
    }
};

} // namespace fightertest
