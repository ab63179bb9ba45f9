#pragma once

namespace dz {

class App;

// Tells the scene manager how to make every screen and overlay of the game.
void registerScreens(App& app);

} // namespace dz
