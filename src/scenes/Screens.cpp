#include "scenes/Screens.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "scenes/InGameMenuOverlay.h"
#include "scenes/LevelCompleteOverlay.h"

namespace dz {
namespace {

template <class Screen>
void define(App& app, const char* name) {
    app.scenes().define(name, [&app] { return std::make_unique<Screen>(app); });
}

} // namespace

void registerScreens(App& app) {
    define<Game>(app, scene::kGame);
    define<InGameMenuOverlay>(app, scene::kInGameMenu);
    define<LevelCompleteOverlay>(app, scene::kLevelComplete);
}

} // namespace dz
