#include "scenes/Screens.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "platform/scenes/SceneManager.h"

namespace dz {
namespace {

// One row for each screen: `define<Game>(app, scene::kGame);`.
template <class Screen>
void define(App& app, const char* name) {
    app.scenes().define(name, [&app] { return std::make_unique<Screen>(app); });
}

} // namespace

void registerScreens([[maybe_unused]] App& app) {}

} // namespace dz
