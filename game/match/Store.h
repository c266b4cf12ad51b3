#pragma once
// Typed access to the stored settings through the key table. Reads check each key's range;
// every change that builds on the stored value (coins added, a best score raised, an item
// unlocked or bought) is one atomic change of the store, so two copies of the game on one
// settings folder never lose each other's progress.

#include <string>

#include "engine/storage/Prefs.h"
#include "game/match/StoredKeys.h"

namespace game {

class Store {
public:
    explicit Store(eng::Prefs& prefs) : prefs_(&prefs) {}

    int get(const keys::IntKey& k) const { return prefs_->getInt(k.name, k.fallback, k.range); }
    float get(const keys::FloatKey& k) const { return prefs_->getFloat(k.name, k.fallback, k.range); }
    std::string get(const keys::StringKey& k) const { return prefs_->getString(k.name); }
    void set(const keys::IntKey& k, int v) { prefs_->setInt(k.name, v); }
    void set(const keys::FloatKey& k, float v) { prefs_->setFloat(k.name, v); }
    void set(const keys::StringKey& k, std::string_view v) { prefs_->setString(k.name, v); }
    bool has(const keys::StringKey& k) const { return prefs_->hasKey(k.name); }
    bool has(const keys::IntKey& k) const { return prefs_->hasKey(k.name); }
    // Adds to the stored value, stopping at the ends of the key's range; the value now stored.
    int add(const keys::IntKey& k, int delta) { return prefs_->addInt(k.name, delta, k.fallback, k.range); }
    // Stores `v` when it beats the stored value (a best score); the value now stored.
    float raise(const keys::FloatKey& k, float v) { return prefs_->raiseFloat(k.name, v, k.fallback, k.range); }
    int raise(const keys::IntKey& k, int v) { return prefs_->raiseInt(k.name, v, k.fallback, k.range); }

    // Numbered families ("SkinLocked" + 7).
    int getNumbered(const keys::Family& family, int n) const {
        return prefs_->getInt(keys::numbered(family, n), 0, family.range);
    }
    void setNumbered(const keys::Family& family, int n, int v) { prefs_->setInt(keys::numbered(family, n), v); }
    bool isUnlocked(const keys::Family& family, int n) const { return getNumbered(family, n) == 1; }
    // Unlocks item n; true when this call did it (false: it was unlocked already, here or by
    // another copy of the game, or the file is held by another program right now and nothing
    // changed), so a reward tied to it is given once.
    bool unlock(const keys::Family& family, int n) {
        return prefs_->decide([key = keys::numbered(family, n), range = family.range](eng::PrefsTransaction& t) {
            if (t.getInt(key, 0, range) == 1) return false;
            t.setInt(key, 1);
            return true;
        });
    }
    // Unlocks item n and takes `price` coins, both or neither; true when bought now. An item
    // already unlocked is never charged, and a balance short of the price buys nothing.
    bool buy(const keys::Family& family, int n, int price) {
        return prefs_->decide([key = keys::numbered(family, n), range = family.range,
                               price](eng::PrefsTransaction& t) {
            if (price < 0 || t.getInt(key, 0, range) == 1) return false;
            const int coins = t.getInt(keys::Coins.name, keys::Coins.fallback, keys::Coins.range);
            if (coins < price) return false;
            t.setInt(key, 1);
            t.setInt(keys::Coins.name, coins - price);
            return true;
        });
    }

    eng::Prefs& prefs() const { return *prefs_; }

private:
    eng::Prefs* prefs_;
};

} // namespace game
