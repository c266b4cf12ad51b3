#pragma once
// Scenes registered by build index and by name. A load replaces the loaded scene after the
// current frame ends; persistent objects survive it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void registerScene(int buildIndex, std::string name, Builder builder);
    bool has(int buildIndex) const;
    int indexOf(std::string_view name) const;   // -1 when unknown

    // Requests; the last request of a frame wins.
    void load(int buildIndex);
    void load(std::string_view name);
    bool hasPendingLoad() const { return pending_.has_value(); }

    // End of frame: replaces the scene's objects and builds the requested scene.
    void applyPendingLoad(Scene& scene);
    // Immediate load, for start-up and tests.
    void loadNow(Scene& scene, int buildIndex);

    int loadCount() const { return loads_; }
    // Runs before every load, once the old scene's objects are gone from play (the runtime
    // drops tweens and pointer captures that point into the old scene).
    std::function<void()> beforeLoad;

    // Hooks of objects that outlive loads: each runs at every load, after beforeLoad and while
    // the old scene's objects still exist, so that it can drop what it keeps of them (an object
    // that is not SceneObject::isPersistent() is about to go). The owner removes its hook when
    // it goes itself. A hook removed by an earlier one does not run; one added while they run
    // waits for the next load.
    int addUnloadHook(std::function<void()> hook);
    void removeUnloadHook(int id);

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* entry(int index) const;
    void runUnloadHooks();
    std::vector<Entry> entries_;
    struct UnloadHook {
        int id;
        std::function<void()> run;
    };
    std::vector<UnloadHook> unloadHooks_;
    int nextHookId_ = 1;
    std::optional<int> pending_;
    int loads_ = 0;
};

} // namespace eng
