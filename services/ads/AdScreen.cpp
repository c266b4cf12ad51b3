/*
 * Holds the one full-screen ad that may be up and the game's focus flag. A network claims the
 * screen under its own pointer, and that pointer must match for it to release the ad or collect a
 * close request. The player's close only sets a flag, which the owner picks up later, so control
 * passes back through the network.
 */
#include "services/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

namespace services {

int FullScreenAd::secondsLeft() const {
    const double left = duration - elapsed;
    // The tiny subtraction absorbs rounding left by summed ticks: 3.0000000001 seconds left shows
    // 3, not 4.
    return left <= 0 ? 0 : int(std::ceil(left - 1e-9));
}

float FullScreenAd::progress() const {
    if (duration <= 0) return 1.0f;
    return float(std::clamp(elapsed / duration, 0.0, 1.0));
}

bool AdScreen::close() {
    if (!owner_ || !ad_.onScreen || !ad_.canClose) return false;
    closeRequested_ = true;
    return true;
}

int AdScreen::addFocusObserver(FocusObserver observer) {
    const int id = nextObserver_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void AdScreen::removeFocusObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

bool AdScreen::claim(const void* owner, FullScreenAd ad) {
    if (owner_) return false;
    owner_ = owner;
    ad_ = std::move(ad);
    closeRequested_ = false;
    return true;
}

void AdScreen::release(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    ad_ = {};
    closeRequested_ = false;
}

bool AdScreen::takeCloseRequest(const void* owner) {
    if (owner_ != owner || !closeRequested_) return false;
    closeRequested_ = false;
    return true;
}

void AdScreen::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // An observer may remove itself or others while it runs; removed ones are not called.
    std::vector<int> ids;
    for (const auto& o : observers_) ids.push_back(o.first);
    // Each id is looked up again and its function copied before the call, because an observer may
    // change the list and so destroy the stored one. Observers added during the loop miss this
    // change.
    for (int id : ids) {
        auto it = std::find_if(observers_.begin(), observers_.end(), [id](const auto& o) { return o.first == id; });
        if (it == observers_.end()) continue;
        FocusObserver fn = it->second;
        fn(focused);
    }
}

} // namespace services
