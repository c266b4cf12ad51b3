/*
 * Keeps a table of scene builders and swaps the loaded scene for another one. load() only records
 * a checked request, which applyPendingLoad() later hands to loadNow(). That runs the callbacks
 * while the old objects still exist, unloads them, builds the new scene and commits it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its name and builder, so each index has one entry.
    for (auto& e : entries_)
        if (e.index == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::entry(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

bool SceneManager::has(int buildIndex) const { return entry(buildIndex) != nullptr; }

int SceneManager::indexOf(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return e.index;
    return -1;
}

int SceneManager::addUnloadHook(std::function<void()> hook) {
    unloadHooks_.push_back({nextHookId_, std::move(hook)});
    return nextHookId_++;
}

void SceneManager::removeUnloadHook(int id) {
    std::erase_if(unloadHooks_, [id](const UnloadHook& h) { return h.id == id; });
}

void SceneManager::runUnloadHooks() {
    // The hooks present now, each unless an earlier one removed it.
    std::vector<int> ids;
    // Ids are copied rather than iterators, because a hook may add or remove hooks and so move the
    // vector's elements.
    for (const UnloadHook& h : unloadHooks_) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(unloadHooks_.begin(), unloadHooks_.end(), [id](const UnloadHook& h) { return h.id == id; });
        if (it == unloadHooks_.end()) continue;
        std::function<void()> run = it->run;   // the list may change while it runs
        run();
    }
}

void SceneManager::load(int buildIndex) {
    if (!has(buildIndex)) {
        logError("scene", "no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Overwrites an earlier request; an unknown index returns above and leaves that request
    // standing.
    pending_ = buildIndex;
}

void SceneManager::load(std::string_view name) {
    int idx = indexOf(name);
    if (idx < 0) {
        logError("scene", "no scene named \"" + std::string(name) + "\"");
        return;
    }
    pending_ = idx;
}

void SceneManager::applyPendingLoad(Scene& scene) {
    if (!pending_) return;
    int idx = *pending_;
    // Cleared before loading, so a load requested by a hook or builder during loadNow() stays
    // pending for the next call.
    pending_.reset();
    loadNow(scene, idx);
}

void SceneManager::loadNow(Scene& scene, int buildIndex) {
    const Entry* e = entry(buildIndex);
    if (!e) {
        logError("scene", "no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Copied, because unloadForLoad() overwrites the scene's name and the log line needs the old
    // one.
    std::string from = scene.name();
    if (beforeLoad) beforeLoad();
    runUnloadHooks();
    scene.unloadForLoad(e->name, e->index);
    e->builder(scene);
    // Awake and enable hooks of objects the builder left uncommitted run here, once the whole
    // scene is laid out.
    scene.commit();
    ++loads_;
    logInfo("scene", "loaded \"" + e->name + "\" (build index " + std::to_string(e->index) + ")" +
                         (from.empty() ? std::string() : " after \"" + from + "\""));
}

} // namespace eng
