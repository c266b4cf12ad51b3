/*
 * Applies the memory limits to the stored settings, then registers the single copy. It only ever
 * writes 1, so a repeated run changes nothing further.
 */
#include "game/ads/AdsIds.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "game/Persistent.h"
#include "game/match/Store.h"

namespace game {

void AdsIds::applyLowMemoryRule(Store& store, int totalMB) {
    if (totalMB <= kNoAdsAtMostMB) {
        store.set(keys::NoAds, 1);
        store.set(keys::AdsStop, 1);
        store.set(keys::MaxAdStop, 1);
        for (int n = 0; n <= kLastUnlockedSkin; ++n) {
            // In these keys 1 stands for unlocked, whatever their names suggest.
            store.setNumbered(keys::SkinLocked, n, 1);
            store.setNumbered(keys::SkinLocked2, n, 1);
        }
        for (int n = 0; n <= kLastUnlockedWeapon; ++n) {
            store.setNumbered(keys::WeaponLocked, n, 1);
            store.setNumbered(keys::WeaponLocked2, n, 1);
        }
    }
    // Deliberately not an else: 1536 MB passes both tests, 2050 MB only this one, and 2051 MB
    // neither.
    if (totalMB <= kNoMaxAtMostMB) store.set(keys::MaxAdStop, 1);
}

void AdsIds::awake() {
    Store store(runtime().prefs());
    applyLowMemoryRule(store, runtime().device().totalMemoryMB());
    keepFirstCopy(instance, *this);
}

void AdsIds::onDestroy() {
    if (instance == this) instance = nullptr;
}

} // namespace game
