#include "game/Hud.h"

#include "app/App.h"

namespace dz {

Hud::Hud(App& app, Group& /*parent*/, Player& /*player*/, std::optional<double> /*timeRemaining*/,
         std::function<void(bool)> /*onMenu*/)
    : Mortal(app.runtime()) {}

} // namespace dz
