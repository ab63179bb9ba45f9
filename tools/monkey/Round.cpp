/*
 * Plays one numbered round: the number picks device and start and seeds the one `Random` that
 * host, monkey and meddler all draw from, so an extra draw anywhere changes the rest of the round.
 * After `begin`, the round alternates between playing until the game quits and opening it again on
 * the same documents folder, with `frame_` counting on across the openings. Any standard exception
 * on the way becomes a Failure that names round, device and frame.
 */
#include "monkey/Round.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/InputScript.h"
#include "model/GameData.h"
#include "monkey/Census.h"
#include "monkey/Meddler.h"
#include "monkey/Monkey.h"
#include "monkey/Watch.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Host.h"

#include <numeric>

namespace dz::monkey {
namespace {

// The desktop comes twice, since it alone has keys.
constexpr std::array kDevices{"desktop", "android", "iphone", "desktop", "ipad", "kindle", "small"};
// The game is stepped in every frame but drawn only in frames 0, 499, 998 and so on.
constexpr int kDrawPeriod = 499;
constexpr int kCensusPeriod = 5;

struct Start {
    // Empty opens the game without a level, and `begin` then leaves the save as it is.
    std::optional<drive::LevelId> level; // how far the save has come
    const char* scene = scene::kGame;
};

constexpr int kLevelsPerWorld = 9;
constexpr int kLevels = 3 * kLevelsPerWorld;
constexpr std::array kOtherStarts{
    Start{},
    Start{drive::LevelId{1, 0}},
    Start{drive::LevelId{3, 10}},
    Start{drive::LevelId{1, 9}},
    Start{drive::LevelId{2, 9}},
    Start{drive::LevelId{3, 9}},
    Start{drive::LevelId{1, 4}, scene::kLevelSelect},
    Start{drive::LevelId{3, 9}, scene::kLevelSelect},
    Start{drive::LevelId{1, 2}, scene::kMainMenu},
    Start{drive::LevelId{2, 5}, scene::kMainMenu},
};
constexpr int kStarts = kLevels + kOtherStarts.size();
// 37 and 7 have no common factor, so the two remainders of the round's number meet in all 259
// pairs before any repeats. A new start or device needs a new `kRoundsInATour`.
static_assert(std::lcm(kStarts, kDevices.size()) == kRoundsInATour);

// Index 10 gives world 2, level 2; 26 gives world 3, level 9; 27 is the first of the other starts.
Start startOf(int index) {
    if (index >= kLevels) return kOtherStarts[index - kLevels];
    return {drive::LevelId{index / kLevelsPerWorld + 1, index % kLevelsPerWorld + 1}};
}

// A network that comes and goes, and no browser.
class FickleHost final : public Host {
public:
    explicit FickleHost(Random& random) : random_(random) {}

    bool openInBrowser(const std::string& /*address*/) override { return false; }
    // Rolled anew for each question, so two in a row may get different answers.
    bool isNetworkConnected() override { return random_.between(0, 5) != 0; }
    bool canConnect(const std::string& /*hostName*/, int /*port*/, double /*timeoutSeconds*/) override {
        return isNetworkConnected();
    }

private:
    Random& random_;
};

class Round {
public:
    // `launch_` points at `host_`, so a Round must stay where it was built. Members are
    // initialised in the order of their declaration, which puts `random_` before `host_` and both
    // `host_` and `documents_` before `launch_`.
    Round(const RoundOptions& options, Census& census)
        : options_(options), census_(census), random_(options.number),
          host_(random_), launch_{.device = kDevices[options.number % kDevices.size()],
                                  .documents = documents_.path().string(),
                                  .host = &host_} {}

    void play() try {
        begin(startOf(static_cast<int>(options_.number % kStarts)));
        while (frame_ < options_.frames) {
            playUntilExit();
            reopen();
        }
    } catch (const std::exception& error) {
        // There is no driver to take the picture if opening the game is what failed.
        if (options_.lastShot && driver_) driver_->shot(*options_.lastShot);
        throw Failure(
            fmt::format("round {} ({}), frame {}: {}", options_.number, launch_.device, frame_, error.what()));
    }

private:
    void begin(const Start& start) {
        driver_.emplace(drive::DriverOptions{.launch = launch_, .level = start.level});
        if (!start.level) return;
        const bool staysInLevel = std::string_view(start.scene) == scene::kGame;
        // The route comes before the shuffle, so its keys meet the save as the driver set it up.
        if (staysInLevel && random_.between(0, 1) == 0) followRoute(*start.level);
        Meddler(driver_->app(), random_).shuffleSave();
        if (!staysInLevel) driver_->app().scenes().gotoScene(start.scene);
    }

    // Routes are made of keys.
    void followRoute(drive::LevelId id) {
        const auto route = options_.routes / fmt::format("w{}-l{}.input", id.world, id.level);
        if (!driver_->runtime().device().isSimulator || !std::filesystem::exists(route)) return;
        drive::InputScript script = drive::InputScript::load(route);
        // Stops at a random frame, possibly before the first. These frames are neither watched nor
        // counted in `frame_`.
        for (int frames = random_.between(0, static_cast<int>(script.lastFrame())); frames > 0; --frames)
            script.playFrame(*driver_);
    }

    void playUntilExit() {
        // Each opening gets a monkey with a new temper and no keys held, and a Watch whose
        // progress starts from 0.
        Monkey monkey(*driver_, random_);
        Meddler meddler(driver_->app(), random_);
        Watch watch(*driver_);
        for (; frame_ < options_.frames && !driver_->runtime().isExitRequested(); ++frame_) {
            // Input is posted before the step that consumes it, and the watch looks at the result.
            monkey.act();
            meddler.act();
            driver_->step();
            watch.inspect();
            if (frame_ % kDrawPeriod == 0) driver_->runtime().display().draw();
            if (frame_ % kCensusPeriod == 0) census_.take(driver_->app(), launch_.device);
        }
    }

    void reopen() {
        // Read first, since `emplace` destroys the old game before it opens the new one. Anything
        // reported while opening counts as a failure too.
        const int progress = progressOf(driver_->app().gameData());
        driver_.emplace(drive::DriverOptions{.launch = launch_});
        if (progressOf(driver_->app().gameData()) != progress || !driver_->reported().empty())
            throw Failure("the save does not hold what the game did");
    }

    const RoundOptions& options_;
    Census& census_;
    Random random_;
    FickleHost host_;
    TemporaryFolder documents_;
    LaunchOptions launch_;
    // Declared after the host and the folder, so it is destroyed while both still exist.
    std::optional<drive::Driver> driver_;
    int frame_ = 0;
};

} // namespace

void playRound(const RoundOptions& options, Census& census) {
    Round(options, census).play();
}

} // namespace dz::monkey
