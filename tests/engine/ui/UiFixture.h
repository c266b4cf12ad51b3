#pragma once
// A headless runtime with one screen-space canvas (1280 x 720 pixels, one canvas unit per
// pixel) and helpers to place elements on it and touch them.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Writes down every pointer event it gets; `onEvent` lets a test act inside the dispatch.
class Recorder : public eng::Component, public eng::PointerHandler {
public:
    struct Event {
        std::string kind;
        eng::PointerEventData data;
    };
    std::vector<Event> events;
    std::function<void(Recorder&, const std::string&)> onEvent;

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::string kinds() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e.kind;
        return s;
    }

    void onPointerDown(const eng::PointerEventData& d) override { record("down", d); }
    void onDrag(const eng::PointerEventData& d) override { record("drag", d); }
    void onPointerUp(const eng::PointerEventData& d) override { record("up", d); }
    void onPointerClick(const eng::PointerEventData& d) override { record("click", d); }

private:
    void record(const std::string& kind, const eng::PointerEventData& d) {
        events.push_back({kind, d});
        if (onEvent) onEvent(*this, kind);
    }
};

class UiFixture : public ::testing::Test {
protected:
    eng::SceneObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* o = rt.scene().createObject(name);
        o->addComponent<eng::Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // An element with an image, its centre at `centre` (pixels) once laid out, of size `size`.
    eng::SceneObject* element(eng::SceneObject* parent, const std::string& name, eng::Vec2 centre,
                              eng::Vec2 size = {100, 100}) {
        auto* o = rt.scene().createObject(name, parent);
        auto& r = o->addComponent<eng::RectTransform>();
        r.sizeDelta = size;
        o->addComponent<eng::Image>();
        placements_.push_back({o, centre});
        return o;
    }
    // Commits the new objects, lets the canvases lay themselves out, then puts the new
    // elements where they were asked to be.
    void lay() {
        rt.scene().commit();
        rt.frame(0.02f);
        for (auto& [o, centre] : placements_) o->transform().setPosition({centre.x, centre.y, 0});
        placements_.clear();
    }
    void press(int finger, eng::Vec2 p) {
        rt.input().pressFinger(finger, p);
        rt.frame(0.02f);
    }
    void drag(int finger, eng::Vec2 p) {
        rt.input().moveFinger(finger, p);
        rt.frame(0.02f);
    }
    void release(int finger) {
        rt.input().releaseFinger(finger);
        rt.frame(0.02f);
    }

    eng::Runtime rt;

private:
    std::vector<std::pair<eng::SceneObject*, eng::Vec2>> placements_;
};

} // namespace uitest
