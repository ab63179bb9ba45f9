/*
 * Keeps scene factories and the scenes built from them by name, and tracks which name is current
 * and which is the overlay. A change goes through `loadScene`, which finds the loaded scene or
 * builds it, and then through `present`, after `withdraw` has sent the old one off. Scene
 * callbacks run inside these calls and may start further changes, so `gotoScene`, `present` and
 * `withdraw` check after a callback whether to go on. A name has to be defined before its scene
 * can be built.
 */
#include "platform/scenes/SceneManager.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace dz {

struct SceneManager::State {
    Runtime& runtime;
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::string, Owned<Scene>, std::less<>> loaded;
    std::string currentName;
    std::string previousName;
    std::string overlayName;
    bool isOverlayModal = false;
    // Counts the calls of `gotoScene`, so that one can tell when a later one, made from a callback, has overtaken it.
    unsigned changes = 0;

    bool checkDefined(std::string_view name) const {
        if (factories.contains(name)) return true;
        runtime.log.report("There is no scene named \"{}\"", name);
        return false;
    }

    // A copy, since removing a scene alters the map while its names are being walked.
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> names;
        for (const auto& [name, scene] : loaded)
            names.push_back(name);
        return names;
    }
};

SceneManager::SceneManager(Runtime& runtime) : state_(std::make_unique<State>(State{runtime})) {}

SceneManager::~SceneManager() = default;

void SceneManager::define(std::string name, Factory factory) {
    // A second definition replaces the factory, while a scene already loaded under that name
    // stays.
    state_->factories.insert_or_assign(std::move(name), std::move(factory));
}

void SceneManager::gotoScene(std::string_view name, std::any params) {
    if (!state_->checkDefined(name)) return;
    const std::string wanted(name);
    // If this call takes 5 and a `gotoScene` from a callback takes 6, this one finds 5 != 6 and
    // stops.
    const unsigned change = ++state_->changes;
    hideOverlay();
    if (Scene* leaving = current(); leaving && change == state_->changes) withdraw(*leaving);
    if (change != state_->changes) return;

    // `removeScene` may have emptied the current name and recorded it as the previous one, which
    // then stays.
    if (!state_->currentName.empty()) state_->previousName = state_->currentName;
    state_->currentName = wanted;
    Scene& scene = loadScene(wanted, std::move(params));
    if (change != state_->changes) return;
    state_->runtime.display().sceneLayer().insert(scene.view());
    present(scene);
}

Scene& SceneManager::loadScene(std::string_view name, std::any params) {
    if (Scene* scene = find(name)) {
        scene->params_ = std::move(params);
        return *scene;
    }
    const auto factory = state_->factories.find(name);
    if (factory == state_->factories.end()) throw std::logic_error("no scene is named \"" + std::string(name) + "\"");

    std::unique_ptr<Scene> made = factory->second();
    Scene& scene = *made;
    // Stored, and given its parameters, before `create` runs, so that `find` and `params` work
    // inside it.
    state_->loaded[factory->first] = std::move(made);
    scene.params_ = std::move(params);
    scene.create();
    return scene;
}

void SceneManager::removeScene(std::string_view name) {
    const auto found = state_->loaded.find(name);
    if (found == state_->loaded.end()) return;
    // Out of the table before its `onDestroy` runs, which may ask for other changes.
    auto removed = state_->loaded.extract(found);
    // Compares the key, since `name` may view `overlayName` itself, as from `removeAll`, and would
    // change with the clear.
    if (removed.key() == state_->overlayName) state_->overlayName.clear();
    if (removed.key() == state_->currentName) state_->previousName = std::exchange(state_->currentName, {});
    removed.mapped().reset();
    state_->runtime.display().textures().releaseUnusedSoon();
}

void SceneManager::removeHidden() {
    for (const std::string& name : state_->loadedNames()) {
        if (name != state_->currentName && name != state_->overlayName) removeScene(name);
    }
}

void SceneManager::removeAll() {
    removeScene(state_->overlayName);
    for (const std::string& name : state_->loadedNames())
        removeScene(name);
}

void SceneManager::showOverlay(std::string_view name, std::any params, bool isModal) {
    if (!state_->checkDefined(name)) return;
    const std::string wanted(name);
    // The `hide` of one overlay may show another, hence the loop.
    while (!state_->overlayName.empty())
        hideOverlay();
    state_->overlayName = wanted;
    state_->isOverlayModal = isModal;
    Scene& scene = loadScene(wanted, std::move(params));
    state_->runtime.display().overlayLayer().insert(scene.view());
    present(scene);
}

void SceneManager::hideOverlay() {
    // Out of the table first, so that its `hide` may show an overlay of the same name.
    auto leaving = state_->loaded.extract(std::exchange(state_->overlayName, {}));
    // The extracted node owns the scene, which goes with it on return, after the `hide` callbacks.
    if (leaving && leaving.mapped()) withdraw(*leaving.mapped());
}

Scene* SceneManager::find(std::string_view name) const {
    const auto found = state_->loaded.find(name);
    return found == state_->loaded.end() ? nullptr : found->second.get();
}

Scene* SceneManager::current() const {
    return find(state_->currentName);
}

Scene* SceneManager::overlay() const {
    return find(state_->overlayName);
}

bool SceneManager::hasModalOverlay() const {
    // The flag outlasts its overlay, so it counts only while one is loaded.
    return state_->isOverlayModal && overlay() != nullptr;
}

const std::string& SceneManager::currentName() const {
    return state_->currentName;
}

const std::string& SceneManager::previousName() const {
    return state_->previousName;
}

const std::string& SceneManager::overlayName() const {
    return state_->overlayName;
}

// In both of these the first callback may have reversed the change or destroyed the scene.
void SceneManager::present(Scene& scene) {
    if (scene.isDestroyed()) return;
    // Set before the callback, so that a `withdraw` from inside `show` clears it and ends this
    // call.
    scene.isShown_ = true;
    scene.show(ScenePhase::Will);
    if (!scene.isShown_) return;
    scene.view().isVisible = true;
    scene.show(ScenePhase::Did);
}

void SceneManager::withdraw(Scene& scene) {
    // A scene that was loaded but not shown gets no `hide` callbacks.
    if (!std::exchange(scene.isShown_, false)) return;
    scene.hide(ScenePhase::Will);
    if (scene.isShown_ || scene.isDestroyed()) return;
    scene.view().isVisible = false;
    scene.hide(ScenePhase::Did);
}

} // namespace dz
