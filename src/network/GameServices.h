#pragma once

#include "model/Achievement.h"
#include "platform/core/Signal.h"

#include <map>
#include <string>

namespace dz {

class App;

// Reports achievements to the platform's game service. Whatever is reported before the first sign-in is dropped.
class GameServices {
public:
    explicit GameServices(App& app) : app_(app) {}

    // Starts the client and a silent sign-in. Until then no other call does anything; in the simulator none ever does.
    void initialize();
    // The callback runs only on success, and later: guard it with the caller's scope.
    void login(bool isUserInitiated = true, Callback onLoggedIn = {});
    bool isLoggedIn() const { return isLoggedIn_; }

    void unlockAchievement(Achievement achievement);
    // The percentage that Apple's service wants follows from the achievement's own count.
    void incrementAchievement(Achievement achievement, int steps = 1);
    void showAchievements(Callback onClosed = {});
    // Only Apple's service can forget.
    void reset();

private:
    void loadAchievements();
    const std::string* reportableId(Achievement achievement) const;

    App& app_;
    Scope scope_;
    bool isInitialized_ = false;
    bool isLoggedIn_ = false;
    std::map<std::string, double> percentDone_; // by Apple id
};

} // namespace dz
