#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dz {

// Some services count in percent and some in steps.
struct AchievementProgress {
    std::string identifier;
    double percentComplete = 0;
    int currentSteps = 0;
};

// How the player's list shows an achievement.
struct AchievementListing {
    std::string identifier;
    std::string title;
    int goal = 1; // steps; 1 for one that is simply unlocked
};

// The service that keeps the player's achievements. Every answer comes in a later frame. Callbacks may be empty; wrap
// the others in `Scope::guard`.
class GameService {
public:
    struct Answer {
        bool isError = false;
        std::vector<AchievementProgress> achievements; // of `loadAchievements`
    };
    using OnAnswer = std::function<void(const Answer&)>;

    virtual ~GameService() = default;

    virtual void setDebugMode(bool isOn) = 0;
    // The game's achievements, in the order of the list. A phone's service knows them already; a local one lists
    // these alone.
    virtual void describeAchievements(std::vector<AchievementListing> listings) = 0;
    virtual void signIn(bool isUserInitiated, OnAnswer onAnswer) = 0;
    virtual void loadAchievements(OnAnswer onAnswer) = 0;
    // 100 or more unlocks it.
    virtual void reportPercent(const std::string& identifier, double percentComplete, OnAnswer onAnswer) = 0;
    virtual void unlock(const std::string& identifier, OnAnswer onAnswer) = 0;
    virtual void increment(const std::string& identifier, int steps, OnAnswer onAnswer) = 0;
    virtual void reset(OnAnswer onAnswer) = 0;
    // Answers when the screen is closed.
    virtual void showAchievements(OnAnswer onAnswer) = 0;
    // Writes at once what would be written a little later. A phone's service has nothing waiting.
    virtual void writeNow() = 0;
};

} // namespace dz
