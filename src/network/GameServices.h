#pragma once

#include "model/Achievement.h"
#include "platform/core/Signal.h"

#include <map>
#include <optional>
#include <string>

namespace dz {

class App;

// Reports achievements to the platform's game service. Whatever is reported before the first sign-in is dropped.
class GameServices {
public:
    explicit GameServices(App& app) : app_(app) {}

    // Starts the client and a silent sign-in. Until then no other call does anything.
    void initialize();
    // The callback runs only on success, and later: guard it with the caller's scope.
    void login(bool isUserInitiated = true, Callback onLoggedIn = {});
    bool isLoggedIn() const { return isLoggedIn_; }

    void unlockAchievement(Achievement achievement);
    // The percentage that Apple's service wants follows from the achievement's own count.
    void incrementAchievement(Achievement achievement, int steps = 1);
    void showAchievements(Callback onClosed = {});
    // Writes what is still waiting for the disk, as on exit.
    void writeNow();
    // Only Apple's service can forget.
    void reset();
    // The game has no score board.
    void setHighscore(const std::string& /*board*/, int /*score*/) {}
    // Starting the client has no answer of its own; `isLoggedIn` tells whether it worked.
    bool isInitSuccess() const { return false; }

    // Its identifier on this device's service.
    std::optional<std::string> getAchievementForDevice(Achievement achievement) const;
    // By Apple's identifier: as the service last told it, or as last sent. 0 for neither.
    double getCurrentPercentageDone(const std::string& id) const;
    void setCurrentPercentageDone(const std::string& id, double percent) { percentDone_[id] = percent; }
    // By Google's identifier: as of the sign-in, for that service does the counting itself.
    int getStepsDone(const std::string& id) const;
    void setStepsDone(const std::string& id, int steps) { stepsDone_[id] = steps; }

private:
    void loadAchievements();
    std::optional<std::string> reportableId(Achievement achievement) const;

    App& app_;
    Scope scope_;
    bool isInitialized_ = false;
    bool isLoggedIn_ = false;
    std::map<std::string, double> percentDone_;
    std::map<std::string, int> stepsDone_;
};

} // namespace dz
