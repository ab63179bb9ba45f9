#include "game/Controls.h"

#include "app/App.h"

namespace dz {

Controls::Controls(App& app, Group& /*parent*/, ControlTarget& /*target*/) : Mortal(app.runtime()) {}

} // namespace dz
