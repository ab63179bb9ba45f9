#pragma once

#include <set>
#include <string>

namespace dz {

class App;

// Outside a level a picture damaged past its header shows as nothing, which the player would take for the game's own
// look. A screen that draws such pictures asks this each frame, and each damage is told on screen once.
class DamageAlert {
public:
    // What was drawn before the screen came is none of its business.
    explicit DamageAlert(App& app);

    void check();

private:
    App& app_;
    std::set<std::string> told_;
};

} // namespace dz
