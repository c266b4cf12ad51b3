#pragma once
// Typed access to the stored settings through the key table.

#include <string>

#include "engine/storage/Prefs.h"
#include "game/match/StoredKeys.h"

namespace game {

class Store {
public:
    explicit Store(eng::Prefs& prefs) : prefs_(&prefs) {}

    int get(const keys::IntKey& k) const { return prefs_->getInt(k.name, k.fallback); }
    float get(const keys::FloatKey& k) const { return prefs_->getFloat(k.name, k.fallback); }
    std::string get(const keys::StringKey& k) const { return prefs_->getString(k.name); }
    void set(const keys::IntKey& k, int v) { prefs_->setInt(k.name, v); }
    void set(const keys::FloatKey& k, float v) { prefs_->setFloat(k.name, v); }
    void set(const keys::StringKey& k, std::string_view v) { prefs_->setString(k.name, v); }
    bool has(const keys::StringKey& k) const { return prefs_->hasKey(k.name); }
    bool has(const keys::IntKey& k) const { return prefs_->hasKey(k.name); }
    void add(const keys::IntKey& k, int delta) { set(k, get(k) + delta); }

    // Numbered families ("SkinLocked" + 7).
    int getNumbered(std::string_view family, int n) const { return prefs_->getInt(keys::numbered(family, n), 0); }
    void setNumbered(std::string_view family, int n, int v) { prefs_->setInt(keys::numbered(family, n), v); }

    eng::Prefs& prefs() const { return *prefs_; }

private:
    eng::Prefs* prefs_;
};

} // namespace game
