#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

struct Hit {
    SceneObject* element = nullptr;
    Canvas* canvas = nullptr;
};

// The handler that receives a pointer's events for an element: the first active-and-enabled
// pointer handler on the element or, failing that, on the nearest parent that has one.
struct HandlerRef {
    Component* component = nullptr;
    PointerHandler* handler = nullptr;
};

HandlerRef handlerFor(SceneObject* element) {
    for (SceneObject* o = element; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled()) return {c.get(), h};
        }
    }
    return {};
}

bool isRaycastTarget(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) return true;
        if (auto* txt = dynamic_cast<const Text*>(c.get()); txt && txt->raycastTarget) return true;
    }
    return false;
}

// Later siblings are drawn over earlier ones and children over their parent, so the last
// element in depth-first order that contains the point is the one the player sees.
SceneObject* topmostIn(SceneObject& o, Vec2 p) {
    if (!o.activeInHierarchy() || o.isPendingDestroy()) return nullptr;
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (SceneObject* hit = topmostIn(*kids[i], p)) return hit;
    if (!isRaycastTarget(o)) return nullptr;
    // Tested in the element's own space: exact for rotated elements too (the world-space
    // bounding box of a turned rectangle is larger than what the player sees).
    const auto* rt = o.getComponent<RectTransform>();
    if (!rt) return nullptr;
    Vec3 local = o.transform().inverseTransformPoint({p.x, p.y, 0});
    return rt->rect().contains({local.x, local.y}) ? &o : nullptr;
}

} // namespace

struct UiSystem::Impl {
    // A pointer pressed on a handler: its drags and release go there.
    struct Capture {
        int fingerId;
        Component* component;
        PointerHandler* handler;
        SceneObject* object;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Camera* camera;
    };
    std::vector<Capture> captures;
    // Counts resets: a handler that loads a scene at once ends the dispatch of this frame.
    uint64_t generation = 0;
    mutable std::vector<Canvas*> canvases;

    Capture* find(int fingerId) {
        for (auto& c : captures)
            if (c.fingerId == fingerId) return &c;
        return nullptr;
    }
};

UiSystem::UiSystem(Runtime& r) : runtime_(&r), impl_(std::make_unique<Impl>()) {
    impl_->captures.reserve(16);
    impl_->canvases.reserve(8);
}

UiSystem::~UiSystem() = default;

void UiSystem::reset() {
    impl_->captures.clear();
    navigator_ = nullptr;   // the next scene's registers itself when it is enabled
    ++impl_->generation;
}

int UiSystem::captureCount() const { return int(impl_->captures.size()); }

namespace {

Hit raycastCanvases(Scene& scene, std::vector<Canvas*>& canvases, Vec2 p) {
    canvases.clear();
    for (Canvas* c : scene.findObjectsOfType<Canvas>()) {
        if (!c->isActiveAndEnabled() || c->renderMode == CanvasRenderMode::WorldSpace) continue;
        // A canvas nested in another is part of that canvas's tree.
        SceneObject* parent = c->object().parent();
        if (parent && parent->getComponentInParent<Canvas>()) continue;
        canvases.push_back(c);
    }
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->object().serial() > b->object().serial();
    });
    for (Canvas* c : canvases)
        if (SceneObject* hit = topmostIn(c->object(), p)) return {hit, c};
    return {};
}

} // namespace

SceneObject* UiSystem::raycast(Vec2 screenPoint) const {
    return raycastCanvases(runtime_->scene(), impl_->canvases, screenPoint).element;
}

void UiSystem::dispatchPointerEvents() {
    Input& input = runtime_->input();
    if (navigator_ && navigator_->isActiveAndEnabled()) navigator_->navigate(input, runtime_->clock().unscaledDeltaTime());
    Impl& im = *impl_;
    const uint64_t generation = im.generation;
    auto wasReset = [&] { return im.generation != generation; };

    // A capture may be used only while its object is alive; calls wait while it is inactive.
    auto alive = [](const Impl::Capture& c) { return !c.object->isDestroyed() && !c.component->isDestroyed(); };
    auto callable = [&](const Impl::Capture& c) {
        return alive(c) && !c.object->isPendingDestroy() && c.component->isActiveAndEnabled();
    };
    auto dropCapture = [&](int fingerId) {
        std::erase_if(im.captures, [&](const Impl::Capture& c) { return c.fingerId == fingerId; });
    };

    // Index loop with a copy: a handler may inject touches and so change the list.
    for (size_t i = 0; i < input.touches().size(); ++i) {
        const Touch t = input.touches()[i];
        if (t.phase == TouchPhase::Began) {
            if (im.find(t.fingerId)) dropCapture(t.fingerId);   // a press without a release before it
            Hit hit = raycastCanvases(runtime_->scene(), im.canvases, t.position);
            if (!hit.element) continue;
            HandlerRef h = handlerFor(hit.element);
            if (!h.handler) continue;
            Camera* cam = hit.canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera ? hit.canvas->worldCamera
                                                                                       : nullptr;
            im.captures.push_back(
                {t.fingerId, h.component, h.handler, &h.component->object(), t.position, t.position, cam});
            PointerEventData ev{t.fingerId, t.position, {}, t.position, cam};
            h.handler->onPointerDown(ev);
            if (wasReset()) return;
            continue;
        }

        Impl::Capture* cap = im.find(t.fingerId);
        if (!cap) continue;
        if (!alive(*cap)) {
            dropCapture(t.fingerId);
            continue;
        }
        PointerEventData ev{t.fingerId, t.position, t.position - cap->lastPosition, cap->pressPosition, cap->camera};
        cap->lastPosition = t.position;

        if (t.phase == TouchPhase::Moved) {
            if (callable(*cap)) cap->handler->onDrag(ev);
            if (wasReset()) return;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Taken out before the calls: the release arrives once, whatever the handlers do.
            Impl::Capture c = *cap;
            dropCapture(t.fingerId);
            if (!callable(c)) continue;
            c.handler->onPointerUp(ev);
            if (wasReset()) return;
            // A canceled touch was taken away from the player: it is not a click.
            if (t.phase != TouchPhase::Ended || !callable(c)) continue;
            Hit over = raycastCanvases(runtime_->scene(), im.canvases, t.position);
            if (over.element && handlerFor(over.element).component == c.component) {
                c.handler->onPointerClick(ev);
                if (wasReset()) return;
            }
        }
    }
}

} // namespace eng
