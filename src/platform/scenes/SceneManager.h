#pragma once

#include "platform/scenes/Scene.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dz {

// Owns the scenes by name, shows one at a time and at most one overlay above it. Every change happens within the call,
// and may be asked for from inside a scene's own callbacks.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void define(std::string name, Factory factory);

    // Hides the overlay and the current scene ("will", "did"), creates the named one unless it is loaded, and shows it.
    // The old scene stays loaded until it is removed. An undefined name is reported and changes nothing.
    void gotoScene(std::string_view name, std::any params = {});
    // Creates the scene without showing it.
    Scene& loadScene(std::string_view name, std::any params = {});
    void removeScene(std::string_view name);
    void removeHidden();
    void removeAll();

    // A modal overlay keeps touches and taps from the scene beneath.
    void showOverlay(std::string_view name, std::any params = {}, bool isModal = true);
    // Hides and removes it.
    void hideOverlay();

    Scene* find(std::string_view name) const;
    Scene* current() const;
    Scene* overlay() const;
    bool hasModalOverlay() const;
    // Empty when there is none.
    const std::string& currentName() const;
    const std::string& previousName() const;
    const std::string& overlayName() const;

private:
    struct State;

    static void present(Scene& scene);
    static void withdraw(Scene& scene);

    std::unique_ptr<State> state_;
};

} // namespace dz
