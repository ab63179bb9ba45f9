#include "drive/LevelSnapshot.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"

namespace dz::drive {

std::optional<LevelSnapshot> snapshotLevel(App& app, [[maybe_unused]] bool withSprites) {
    if (app.scenes().currentName() != scene::kGame) return std::nullopt;
    return LevelSnapshot{.level = {app.currentWorldNumber, app.currentLevelNumber}};
}

} // namespace dz::drive
