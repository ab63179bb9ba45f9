/*
 * Reads a plan line by line and turns it into play. Lines that name a goal are queued; another
 * known or unknown word first flies the queue as one stretch and then acts, so a stretch is the
 * run of goals between two such words. Each stretch is remarked under the plan's stem and a
 * running number, and under that name its pads are looked up in the earlier recording as a hint
 * for `fly`. Fights build their own goals and are rehearsed in trials before they are played for
 * real.
 */
#include "pilot/Plan.h"

#include "app/App.h"
#include "drive/EnterLevel.h"
#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "pilot/Travel.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"

#include <map>
#include <sstream>

namespace dz::pilot {
namespace {

constexpr int kMostRehearsals = 8;
constexpr int kReadingFrames = 6;

// No word stands for `Hit`: those goals are made by `fight`, which counts them down from the
// bosses' health.
const std::map<std::string, Goal::Kind> kGoalWords{{"go", Goal::Kind::Go},       {"pass", Goal::Kind::Pass},
                                                   {"break", Goal::Kind::Break}, {"gear", Goal::Kind::Gear},
                                                   {"exit", Goal::Kind::Exit},   {"finish", Goal::Kind::Finish},
                                                   {"scene", Goal::Kind::Scene}};

template <class T>
T read(std::istream& words, std::string_view what) {
    T value{};
    if (!(words >> value)) throw Failure(fmt::format("expected {}", what));
    return value;
}

// The separator is read as one character of whatever kind. From "12,5" the first read stops at the
// comma, the second takes it, and the third gives 5.
Vec2 readPair(std::istream& words) {
    const auto x = read<double>(words, "X,Y");
    read<char>(words, "X,Y");
    return {x, read<double>(words, "X,Y")};
}

Goal readGoal(Goal::Kind kind, std::istream& words, std::string text) {
    Goal goal{.kind = kind, .text = std::move(text)};
    if (kind == Goal::Kind::Gear) {
        goal.number = read<int>(words, "a gear's number");
    } else if (kind == Goal::Kind::Exit) {
        // Unlike the other words, this one does not go through `read`, so an exit without a name
        // is no Failure and leaves `sceneName` empty.
        words >> goal.sceneName;
    } else if (kind != Goal::Kind::Finish) {
        // Moves from the cell's corner to its centre: "go 3,4" aims at 3.5 tiles across and 4.5
        // down.
        goal.place = (readPair(words) + Vec2{0.5, 0.5}) * kTileSize;
    }
    return goal;
}

class Follower {
public:
    // The earlier recording is read before anything is played. Without one, `earlier_` is empty
    // and the plan is still followed.
    Follower(Flight& flight, const std::filesystem::path& file, const SearchOptions& options)
        : flight_(flight), file_(file), options_(options),
          earlier_(readFileIfPresent(std::filesystem::path(file).replace_extension(".input")).value_or("")) {}

    void follow() {
        const std::optional<std::string> plan = readFileIfPresent(file_);
        if (!plan) throw Failure(fmt::format("{} does not exist", file_.string()));
        std::istringstream lines(*plan);
        int number = 0;
        try {
            for (std::string line; std::getline(lines, line);) {
                ++number;
                // `erase` throws when it starts beyond the end, and `find` answers npos for a line
                // without a comment, hence the `min`.
                line.erase(std::min(line.find('#'), line.size()));
                // On a line of blanks the search answers npos, and npos + 1 wraps to 0, so the
                // whole line goes and is then skipped.
                line.erase(line.find_last_not_of(' ') + 1);
                if (!line.empty()) obey(line);
            }
            // The last goals have no later word to set them off.
            flyGoals();
        } catch (const Failure& failure) {
            // Goals fail when they are flown, not when they are read, so the number is that of the
            // line reached by then; the goal itself may stand further up. Hence "by line".
            throw Failure(fmt::format("{}, by line {}: {}", file_.string(), number, failure.what()));
        }
    }

private:
    void obey(const std::string& line) {
        std::istringstream words(line);
        const auto verb = read<std::string>(words, "a word");
        if (const auto kind = kGoalWords.find(verb); kind != kGoalWords.end())
            return goals_.push_back(readGoal(kind->second, words, line));
        // Whatever follows acts on the game as the goals above it leave it, so they must be flown
        // first. This also means that `spare` changes nothing for goals already queued.
        flyGoals();
        if (verb == "fight") return fight();
        if (verb == "talk") return talk();
        if (verb == "enter") return travelTo(flight_, drive::parseLevel(read<std::string>(words, "a level")));
        if (verb == "back") return flight_.pressBack();
        if (verb == "tap") return flight_.tap(readPair(words));
        if (verb == "wait") return flight_.wait(read<int>(words, "a number of frames"));
        if (verb == "await") return await(read<std::string>(words, "the name of a scene or an overlay"));
        if (verb == "spare") return void(options_.spareHearts = read<int>(words, "a number of hearts"));
        // The other plan lies in the same directory. It gets a copy of the options in force here,
        // and its own recording and stretch numbers; a `spare` inside it does not carry back.
        if (verb == "plan")
            return followPlan(flight_, file_.parent_path() / (read<std::string>(words, "a name") + ".plan"), options_);
        throw Failure(fmt::format("\"{}\" is not a word of a plan", verb));
    }

    void flyGoals() {
        if (goals_.empty()) return;
        flight_.awaitControl();
        // Empty queues have returned above and use up no number. A stretch added in the middle of
        // a plan renumbers those after it, which then look up another stretch's pads.
        const std::string stretch = fmt::format("{} stretch {}", file_.stem().string(), ++stretches_);
        flight_.remark(stretch);
        Pads hint = padsOf(earlier_, stretch);
        // Looking at the first goal is enough: `fight` starts from an empty queue, so `Hit` goals
        // are never mixed with others.
        if (goals_.front().kind == Goal::Kind::Hit) hint = rehearse(stretch, hint);
        // The exchange empties the queue before the flight starts, while the old list lives on
        // until `fly` returns, as the search keeps a reference to it.
        fly(flight_, std::exchange(goals_, {}), hint, options_);
        flight_.play(0);
        if (const Level* level = flight_.level(); level != nullptr && level->outcome()) printResult(*level);
    }

    // A fight can be lost long before its end, by a heart spent too early, so it is begun afresh until it is won.
    Pads rehearse(const std::string& stretch, const Pads& hint) {
        SearchOptions options = options_;
        // With the default of 6000, a rehearsal gives each goal 3000 tries, and spare hearts come
        // into play after 1500.
        options.mostTries /= 2;
        Pads won;
        // Each attempt has a new seed, or it would repeat the failed search. If all fail, the
        // result is empty, and the fight is then flown for real without a hint and with the full
        // number of tries.
        for (int attempt = 0; attempt < kMostRehearsals && won.empty(); ++attempt, ++options.seed) {
            flight_.tryOut([&] {
                try {
                    fly(flight_, goals_, attempt == 0 ? hint : Pads(), options);
                    flight_.play(0);
                    // Found under the name that `flyGoals` has remarked before the rehearsal.
                    won = padsOf(flight_.recording(), stretch);
                } catch (const Failure& failure) {
                    fmt::print("  {}; again\n", failure.what());
                }
            });
        }
        return won;
    }

    void printResult(const Level& level) {
        const std::optional<double> timeLeft = Game::of(level.app)->timeRemaining();
        fmt::print("{}: {} of {} gears, {} parts, {} hearts, {} s left\n", file_.stem().string(), level.haul.gearsFound,
                   level.haul.gearStatus.size(), level.haul.scrapFound, level.player().hp, timeLeft.value_or(0));
    }

    void fight() {
        flight_.awaitControl();
        // Health 3 gives the goals 2, 1 and 0, so the search gets a milestone for each point. With
        // no health there are no goals, and `flyGoals` returns at once.
        for (int health = bossHealth(*flight_.level()); health-- > 0;)
            goals_.push_back({.kind = Goal::Kind::Hit, .number = health, .text = fmt::format("boss at {}", health)});
        flyGoals();
    }

    // Turns the pages of a scene until it hands the hero back or its level ends.
    void talk() {
        const Handle<Level> level = flight_.level();
        flight_.playUntil("a scene", [&] { return !flight_.isInControl(); });
        int waited = 0;
        flight_.playUntil("the end of the scene", [&] {
            if (!level || level->outcome() || flight_.isInControl()) return true;
            // Counts the frames in a row in which a page can be turned; any other frame starts the
            // count again. Since the press comes at exactly kReadingFrames, a prompt that stays up
            // longer is not pressed twice.
            waited = level->controls->jumpButtonEnabled && level->controls->jumpButtonOverride ? waited + 1 : 0;
            if (waited == kReadingFrames) flight_.play(kJump);
            return false;
        });
    }

    void await(const std::string& name) {
        const SceneManager& scenes = flight_.driver().app().scenes();
        // The end of the name is enough, and either a scene or an overlay may match it.
        flight_.playUntil(name,
                          [&] { return scenes.currentName().ends_with(name) || scenes.overlayName().ends_with(name); });
    }

    Flight& flight_;
    std::filesystem::path file_;
    // A copy, since `spare` changes it.
    SearchOptions options_;
    std::string earlier_;
    std::vector<Goal> goals_;
    int stretches_ = 0;
};

} // namespace

void followPlan(Flight& flight, const std::filesystem::path& planFile, const SearchOptions& options) {
    Follower(flight, planFile, options).follow();
}

} // namespace dz::pilot
