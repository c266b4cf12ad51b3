/*
 * Draws the consent service's dialog on every update and passes the player's answers back to that
 * service, which holds them. update() reads the dialog, lets handleKeys() act on it, reads it
 * again and then fills the texts, pages and switches. Taps and keys go through the same press
 * methods and togglePurpose(), so both end in the same service calls.
 */
#include "game/ads/ConsentPanel.h"

#include <SDL_scancode.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Persistent.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {
namespace {

constexpr eng::Color kFocusEdge{1.00f, 0.80f, 0.25f};
constexpr eng::Color kEdge{0.32f, 0.36f, 0.50f};
constexpr eng::Color kSwitchOn{0.20f, 0.62f, 0.36f};
constexpr eng::Color kSwitchOff{0.20f, 0.23f, 0.34f};

// Null without outside services; the press methods then do nothing and update() keeps the panel
// hidden.
services::ConsentService* consent() {
    services::Services* s = outside();
    return s ? &s->consent() : nullptr;
}

// Runs on every update, so it touches the object only when the state really changes; a null object
// is passed over.
void setActive(eng::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

void setText(eng::Text* t, const std::string& text) {
    if (t && t->text != text) t->text = text;
}

} // namespace

void ConsentPanel::awake() {
    keepFirstCopy(instance, *this);
}

void ConsentPanel::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ConsentPanel::pressAccept() {
    if (auto* c = consent()) c->acceptAll();
}
void ConsentPanel::pressRefuse() {
    if (auto* c = consent()) c->refuseAll();
}
void ConsentPanel::pressOptions() {
    if (auto* c = consent()) c->openOptions();
}
void ConsentPanel::pressConfirm() {
    if (auto* c = consent()) c->confirmChoices();
}
void ConsentPanel::pressBack() {
    if (auto* c = consent()) c->back();
}

void ConsentPanel::togglePurpose(int index) {
    services::ConsentService* c = consent();
    const services::ConsentDialog* d = c ? c->dialog() : nullptr;
    // The dialog may have gone, or hold fewer purposes than the pool has rows, by the time a tap
    // arrives.
    if (!d || index < 0 || size_t(index) >= d->purposes.size()) return;
    const auto& p = d->purposes[size_t(index)];
    // `index` is the row's position from 0, while the service wants the purpose's own number.
    c->setPurpose(p.number, !p.on);
}

// The order here is the order the focus moves in, and `focus_` indexes this list. With four
// purposes, 0 to 3 are the switches, 4 is confirm and 5 is back.
std::vector<ConsentPanel::Control*> ConsentPanel::focusables(bool onOptions, size_t purposeCount) {
    std::vector<Control*> out;
    if (!onOptions) return {&accept, &refuse, &options};
    for (size_t i = 0; i < purposeCount && i < purposes.size(); ++i) out.push_back(&purposes[i]);
    out.push_back(&confirm);
    out.push_back(&back);
    return out;
}

void ConsentPanel::handleKeys(bool onOptions, size_t purposeCount) {
    const eng::Input& in = runtime().input();
    const std::vector<Control*> list = focusables(onOptions, purposeCount);
    const int n = int(list.size());
    if (n == 0) return;
    const bool shift = in.keyDown(SDL_SCANCODE_LSHIFT) || in.keyDown(SDL_SCANCODE_RSHIFT);
    if (in.keyPressed(SDL_SCANCODE_RIGHT) || in.keyPressed(SDL_SCANCODE_DOWN) || (in.keyPressed(SDL_SCANCODE_TAB) && !shift))
        focus_ = (focus_ + 1) % n;
    // Adding n keeps the remainder from going negative: with n = 3, focus 0 becomes (0 + 3 - 1) %
    // 3 = 2, the last control.
    if (in.keyPressed(SDL_SCANCODE_LEFT) || in.keyPressed(SDL_SCANCODE_UP) || (in.keyPressed(SDL_SCANCODE_TAB) && shift))
        focus_ = (focus_ + n - 1) % n;
    // The list may have become shorter since the last update, so the index is brought back into
    // range before it is used below.
    if (focus_ >= n) focus_ = 0;
    if (!in.keyPressed(SDL_SCANCODE_RETURN) && !in.keyPressed(SDL_SCANCODE_SPACE) &&
        !in.keyPressed(SDL_SCANCODE_KP_ENTER))
        return;
    Control* c = list[size_t(focus_)];
    // Controls are told apart by address. What matches none of the five is a switch, and as the
    // switches come first in the list, `focus_` is also the purpose's index.
    if (c == &accept) pressAccept();
    else if (c == &refuse) pressRefuse();
    else if (c == &options) pressOptions();
    else if (c == &confirm) pressConfirm();
    else if (c == &back) pressBack();
    else togglePurpose(focus_);
}

void ConsentPanel::update() {
    services::ConsentService* c = consent();
    const services::ConsentDialog* d = c ? c->dialog() : nullptr;
    setActive(root, d != nullptr);
    if (!d) {
        focus_ = 0;
        return;
    }
    // Read before the keys are handled, so a page change made by a key is drawn on the next
    // update.
    const bool onOptions = d->page == services::ConsentDialog::Page::Options;
    // The same index means another control on the other page, so the focus starts again at the
    // first one.
    if (onOptions != lastOptions_) {
        lastOptions_ = onOptions;
        focus_ = 0;
    }
    handleKeys(onOptions, d->purposes.size());
    d = c->dialog();   // a key may have answered
    setActive(root, d != nullptr);
    if (!d) return;

    setText(title, d->title);
    setText(message, onOptions ? "Choose what this game and its partners may do with your data." : d->message);
    if (hint) hint->object().setActive(!onOptions);
    setActive(mainPage, !onOptions);
    setActive(optionsPage, onOptions);
    // The whole pool is walked, so rows left over from a longer list are hidden; purposes beyond
    // the pool's size get no row.
    for (size_t i = 0; i < purposes.size(); ++i) {
        Control& row = purposes[i];
        const bool used = onOptions && i < d->purposes.size();
        setActive(row.object, used);
        if (!used) continue;
        const auto& p = d->purposes[i];
        setText(row.label, std::to_string(p.number) + ". " + p.name);
        setText(row.state, p.on ? "ON" : "OFF");
        if (row.image) row.image->color = p.on ? kSwitchOn : kSwitchOff;
    }
    const std::vector<Control*> list = focusables(onOptions, d->purposes.size());
    // The outlines of both pages are reset first, so the control that just lost the focus does not
    // stay gold.
    for (Control* all : {&accept, &refuse, &options, &confirm, &back})
        if (all->image) all->image->shape.outlineColor = kEdge;
    for (Control& row : purposes)
        if (row.image) row.image->shape.outlineColor = kEdge;
    if (focus_ < int(list.size()) && list[size_t(focus_)]->image) list[size_t(focus_)]->image->shape.outlineColor = kFocusEdge;
}

} // namespace game
