/*
 * Turns the game's achievements into requests to the platform's game service, which takes
 * percentages on Apple devices and counted steps elsewhere. The client has to be initialized
 * first: that hands over the listing and signs in silently. A successful sign-in opens the gate
 * for reports and asks for the stored progress, which fills one of two maps keyed by the service's
 * identifiers. An unlock or increment that comes earlier, or has no identifier on this device,
 * ends without a request.
 */
#include "network/GameServices.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/Device.h"
#include "platform/services/GameService.h"
#include "platform/services/Services.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace dz {
namespace {

// Serves both as the report that unlocks an achievement on Apple's service and as the ceiling for
// increments there.
constexpr double kComplete = 100;
// A thousand tenths of a percent add up to a hair less than 100.
constexpr double kRoundingSlack = 1e-6;

// One row of the listing below. The assertion after the table compares the number of rows with the
// last enumerator, so a new achievement needs a row, and TakeNoDamageOnBoss has to stay last or be
// replaced in the assertion.
struct Listed {
    Achievement achievement;
    std::string_view title;
};

// As the player's list shows them: each kind's counts rising, the bosses in the order they are met.
// clang-format off
constexpr Listed kListing[] = {
    {Achievement::StartGame, "START GAME"},
    {Achievement::Gears10, "GEARS 10"}, {Achievement::Gears25, "GEARS 25"}, {Achievement::Gears50, "GEARS 50"},
    {Achievement::GearsAll, "GEARS ALL"},
    {Achievement::BuyAHeart, "BUY A HEART"}, {Achievement::BuyAllEquip, "BUY ALL EQUIP"},
    {Achievement::Scrap9999, "SCRAP 9999"},
    {Achievement::Enemies50, "ENEMIES 50"}, {Achievement::Enemies100, "ENEMIES 100"},
    {Achievement::Enemies500, "ENEMIES 500"}, {Achievement::Enemies1000, "ENEMIES 1000"},
    {Achievement::Finish10, "FINISH 10"},
    {Achievement::Boxes50, "BOXES 50"}, {Achievement::Boxes100, "BOXES 100"},
    {Achievement::Boxes500, "BOXES 500"}, {Achievement::Boxes1000, "BOXES 1000"},
    {Achievement::Walls50, "WALLS 50"}, {Achievement::Walls100, "WALLS 100"},
    {Achievement::Walls200, "WALLS 200"}, {Achievement::Walls500, "WALLS 500"},
    {Achievement::JyBoss, "JUNKYARD MONSTER"}, {Achievement::BgBoss, "BODYGUARDS"},
    {Achievement::KsBoss, "KID SCIENTIST"},
    {Achievement::TakeNoDamageOnBoss, "TAKE NO DAMAGE ON BOSS"},
};
// clang-format on
static_assert(std::size(kListing) == static_cast<std::size_t>(Achievement::TakeNoDamageOnBoss) + 1);

GameService& serviceOf(const App& app) {
    return app.runtime().services().gameService();
}

// A failed report is logged and not repeated. The log is held by reference, so it must outlive the
// request.
GameService::OnAnswer answerLogger(const Log& log) {
    return [&log](const GameService::Answer& answer) {
        log.print("GameServices: request {}", answer.isError ? "failed" : "done");
    };
}

} // namespace

void GameServices::initialize() {
    // Set before the sign-in below, because login returns at once while this is false.
    isInitialized_ = true;
    std::vector<AchievementListing> listings;
    for (const auto& [achievement, title] : kListing) {
        // Achievements without an identifier for this device are left out of the listing.
        if (const auto id = getAchievementForDevice(achievement))
            listings.push_back({.identifier = *id, .title = std::string(title), .goal = stepsOf(achievement)});
    }
    serviceOf(app_).describeAchievements(std::move(listings));
    if (app_.device().isApple) {
        login(false, [this] { app_.log().print("Social gaming service login successful"); });
    } else {
        if (!app_.config().productionMode) serviceOf(app_).setDebugMode(true);
        login(false);
    }
}

void GameServices::login(bool isUserInitiated, Callback onLoggedIn) {
    if (!isInitialized_) return;
    if (!app_.device().isApple) app_.log().print("GameServices: logging in android");
    // A failed sign-in changes nothing and never reaches the caller. On success the flag is set
    // before the callback runs, so the callback can already report achievements, though the stored
    // progress may still be on its way.
    const auto onAnswer = [this, onLoggedIn = std::move(onLoggedIn)](const GameService::Answer& answer) {
        if (answer.isError) return;
        isLoggedIn_ = true;
        loadAchievements();
        if (onLoggedIn) onLoggedIn();
    };
    serviceOf(app_).signIn(isUserInitiated, scope_.guard(onAnswer));
}

void GameServices::loadAchievements() {
    serviceOf(app_).loadAchievements(scope_.guard([this](const GameService::Answer& answer) {
        const bool isApple = app_.device().isApple;
        if (answer.isError) app_.log().print("{}", isApple ? "Error on login" : "ACHIEVEMENT LOAD ERROR");
        if (isApple && answer.achievements.empty()) app_.log().print("no achivements to load");
        // An error is only logged; the loop still takes whatever entries the answer holds. Each
        // one overwrites its own value, and identifiers that are not in the answer keep theirs.
        for (const AchievementProgress& progress : answer.achievements) {
            if (isApple) {
                setCurrentPercentageDone(progress.identifier, progress.percentComplete);
            } else {
                setStepsDone(progress.identifier, progress.currentSteps);
            }
        }
    }));
}

// Empty in two cases: the settings have no entry for the achievement, or the entry has no
// identifier for this device.
std::optional<std::string> GameServices::getAchievementForDevice(Achievement achievement) const {
    const auto& table = app_.config().achievements;
    const auto entry = table.find(achievement);
    return entry == table.end() ? std::nullopt : app_.device().choose(entry->second);
}

// The common gate of unlocking and incrementing: before the sign-in every achievement looks as if
// it had no identifier.
std::optional<std::string> GameServices::reportableId(Achievement achievement) const {
    return isLoggedIn_ ? getAchievementForDevice(achievement) : std::nullopt;
}

double GameServices::getCurrentPercentageDone(const std::string& id) const {
    return percentDone_.contains(id) ? percentDone_.at(id) : 0;
}

int GameServices::getStepsDone(const std::string& id) const {
    return stepsDone_.contains(id) ? stepsDone_.at(id) : 0;
}

void GameServices::unlockAchievement(Achievement achievement) {
    const auto id = reportableId(achievement);
    if (!id) return;
    if (app_.device().isApple) {
        serviceOf(app_).reportPercent(*id, kComplete, answerLogger(app_.log()));
    } else {
        serviceOf(app_).unlock(*id, answerLogger(app_.log()));
    }
}

void GameServices::incrementAchievement(Achievement achievement, int steps) {
    const auto id = reportableId(achievement);
    if (!id) return;
    if (!app_.device().isApple) {
        serviceOf(app_).increment(*id, steps, answerLogger(app_.log()));
        return;
    }
    double percent = getCurrentPercentageDone(*id);
    // Once complete, further steps send no more requests.
    if (percent >= kComplete) return;
    // Multiplying by the floating-point 100 first keeps the fraction: one step towards a goal of
    // 1000 adds 0.1, and one towards 50 adds 2.
    percent += kComplete * steps / stepsOf(achievement);
    // Catches both a sum that rounding left just short of 100 and one that overshoots: 98 plus
    // three steps of 2 makes 104, which is sent as 100.
    if (percent > kComplete - kRoundingSlack) percent = kComplete;
    // Kept without waiting for the answer, so the next step builds on this one. As each report
    // carries the total, a later one also covers a report that failed.
    setCurrentPercentageDone(*id, percent);
    serviceOf(app_).reportPercent(*id, percent, answerLogger(app_.log()));
}

void GameServices::writeNow() {
    if (isInitialized_) serviceOf(app_).writeNow();
}

void GameServices::showAchievements(Callback onClosed) {
    // On a device that is neither Google's nor Apple's nothing opens, and onClosed is not called
    // either.
    if (!isInitialized_ || !(app_.device().isGoogle || app_.device().isApple)) return;
    // The answer is not examined, so onClosed runs after an error too.
    serviceOf(app_).showAchievements(scope_.guard([onClosed = std::move(onClosed)](const GameService::Answer&) {
        if (onClosed) onClosed();
    }));
}

void GameServices::reset() {
    if (!isLoggedIn_) return;
    if (!app_.device().isApple) {
        app_.log().print("Resetting social service achievements and highscore not available on google play");
        return;
    }
    app_.log().print("Resetting highscore and achievements at social service");
    serviceOf(app_).reset(answerLogger(app_.log()));
    // Otherwise the next increment would continue from the old percentage, or send nothing at all
    // if that was 100.
    percentDone_.clear();
}

} // namespace dz
