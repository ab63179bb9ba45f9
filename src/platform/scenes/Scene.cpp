/*
 * Gives a scene a hidden group in the scene layer and destroys that group when the scene is
 * dismantled.
 */
#include "platform/scenes/Scene.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"

namespace dz {

Scene::Scene(Runtime& runtime) : Mortal(runtime), view_(runtime.display().sceneLayer().add<Group>()) {
    view_.isVisible = false;
}

Group& Scene::view() const {
    return view_;
}

void Scene::dismantle() {
    isShown_ = false;
    view_.destroy();
}

} // namespace dz
