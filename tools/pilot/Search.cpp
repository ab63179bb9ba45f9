/*
 * Finds the pads that reach a list of goals and plays them. `fly` keeps `open`, the pads found but
 * not yet played for real, and gives each goal a `Leg`. A leg takes moments along `open` as its
 * first nodes, then again and again picks the cheapest node, replays it in a trial, runs a batch
 * of random tries from there and keeps the places they reach. `Progress` counts goals and lost
 * hearts throughout and is wound back with each trial. It all rests on replay: the same pads from
 * the same moment must play out the same way.
 */
#include "pilot/Search.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "pilot/Reflexes.h"
#include "pilot/Terrain.h"
#include "platform/core/Failure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace dz::pilot {
namespace {

constexpr int kTriesPerVisit = 8;
// From this frame on, the next place that can be kept ends the try.
constexpr int kShortestTry = 40;
constexpr int kLongestTry = 110; // a try goes on until the hero has a footing again
constexpr int kFramesBetweenPlaces = 6;
// The end of the way to one goal stays open while the next is sought, in case it leaves the hero doomed.
constexpr std::size_t kOpenFrames = 75;

// What makes a place promising, in level units of distance.
constexpr double kCostOfFrame = 0.7;
// With the cost for the spot, each visit makes a node 40 units dearer, so the search drifts away
// from dead ends even when they lie close to the goal.
constexpr double kCostOfVisit = 30;
constexpr double kCostOfVisitNearby = 10;
// A lost heart weighs as much as some 570 frames, so unhurt ways are tried long before costly
// ones.
constexpr double kCostOfHeart = 400;
constexpr double kCostOfEarlierGoal = 60;
constexpr int kFramesOfOneMoment = 18;
constexpr int kPatiencePeriod = 4;

// Follows the goals as the game is played, for real or on trial.
class Progress {
public:
    Progress(Flight& flight, const std::vector<Goal>& goals) : flight_(flight), goals_(goals) {}

    // Goals count strictly in order, so this is also the index of the goal now sought.
    std::size_t goalsReached = 0;
    int heartsLost = 0;

    // False once the hero is dead, or the pad no longer steers him.
    bool play(Pad pad) {
        // Read before the frame is played, since the level may be gone after it.
        const int hearts = flight_.level()->player().hp;
        flight_.play(pad);
        Level* level = flight_.level();
        if (level == nullptr) return false;
        // Hearts won back do not make up for lost ones: going from 3 to 2, to 3 and to 2 again
        // counts as two lost.
        heartsLost += std::max(hearts - level->player().hp, 0);
        // Comes before `check`, so a goal touched in the frame of his death does not count. A
        // completed level goes on to `check`, and then ends the play all the same.
        if (level->outcome() && level->outcome() != LevelOutcome::Completed) return false;
        check();
        return !level->outcome() && !level->isPaused();
    }

    // These counters are not part of the game, so they must be put back here; otherwise goals
    // reached on trial would count as reached for real.
    void tryOut(FunctionRef<void()> body) {
        const auto before = std::pair(goalsReached, heartsLost);
        flight_.tryOut(body);
        std::tie(goalsReached, heartsLost) = before;
    }

    void check() {
        // A loop, since one frame may reach several goals. A later goal met too early does not
        // count until those before it are reached.
        while (goalsReached < goals_.size() && goals_[goalsReached].isReached(*flight_.level(), flight_.isInControl()))
            ++goalsReached;
    }

private:
    Flight& flight_;
    const std::vector<Goal>& goals_;
};

// A moment of a try from which the search may go on.
struct Place {
    // Counted from the real game's present frame, which makes it equal to the number of the node's
    // pads.
    int frame = 0;
    Vec2 position;
    int changes = 0; // how much of the level has been broken or beaten
    int heartsLost = 0;
    std::size_t goalsReached = 0;
    double distance = 0;
};

// Reused from visit to visit. Only the first `placeCount` places, and the pads up to the frame
// where the try ended, belong to the latest run.
struct Try {
    std::array<Pad, kLongestTry> pads;
    std::array<Place, kLongestTry> places;
    int placeCount = 0;
    int framesToGoal = 0; // 0 if it did not get there
};

struct Node {
    Place place;
    Pads pads; // from the real game's present frame
    int visits = 0;
};

// A strong upward bounce counts too, so that the search can go on from the middle of a chain of
// bounces.
bool hasFooting(const Player& hero) {
    const bool isBouncing = (hero.isSpringBounce || hero.jumpAttackBounce) && hero.currentVelY < -4;
    return hero.isStanding() || hero.isOnLadderOrMesh() || hero.isAttached || isBouncing;
}

int changesOf(Level& level) {
    int changes = 0;
    level.sprites.forEach([&changes](const Sprite& sprite) { changes += sprite.isDead || sprite.isBroken ? 1 : 0; });
    return changes;
}

// The search for one goal.
class Leg {
public:
    Leg(Flight& flight, Progress& progress, const Goal& goal, std::size_t goalIndex, const SearchOptions& options)
        : flight_(flight), progress_(progress), goal_(goal), goalIndex_(goalIndex), options_(options),
          heartsAtStart_(progress.heartsLost) {}

    // `open` reaches the goal before this one. Answers the pads that reach this one.
    Pads find(const Pads& open) {
        // Leaves at least one node, the end of `open`, so the picks and the error message below
        // always have something to choose from.
        seedFrom(open);
        for (; tryCount_ < options_.mostTries; tryCount_ += kTriesPerVisit) {
            const std::size_t from = mostPromising();
            tryFrom(nodes_[from]);
            if (std::optional<Pads> way = harvest(from)) return *way;
        }
        const auto isNearer = [](const Node& a, const Node& b) { return a.place.distance < b.place.distance; };
        const Vec2 nearest = std::min_element(nodes_.begin(), nodes_.end(), isNearer)->place.position;
        throw Failure(fmt::format("no way found to \"{}\"; the nearest safe place was cell {},{}", goal_.text,
                                  std::floor(nearest.x / kTileSize), std::floor(nearest.y / kTileSize + 0.5)));
    }

    int tryCount() const { return tryCount_; }

private:
    using Spot = std::tuple<int, int, int, std::size_t>;

    // Squares of 16 units. The changes and goals keep apart visits to the same square before and
    // after a wall is broken or a goal is reached.
    static Spot spotOf(const Place& place) {
        return {static_cast<int>(place.position.x / 16), static_cast<int>(place.position.y / 16), place.changes,
                place.goalsReached};
    }

    int allowedHeartsLost() const {
        // With 6000 tries and one spare heart, a try that loses a heart is dropped up to try 2999
        // and allowed from 3000 on.
        return heartsAtStart_ + (tryCount_ * 2 >= options_.mostTries ? options_.spareHearts : 0);
    }

    // Built from the level as it stands after a replay, so walls broken on the way are already
    // open. Without a target the hero's own position stands in.
    Terrain terrainHere() const {
        Level& level = *flight_.level();
        return {level, goal_.target(level).value_or(level.player().levelPos())};
    }

    Place placeHere(int frame, const Terrain& terrain) const {
        Level& level = *flight_.level();
        const Vec2 position = level.player().levelPos();
        return {frame,
                position,
                changesOf(level),
                progress_.heartsLost,
                progress_.goalsReached,
                terrain.distanceAt(position)};
    }

    void seedFrom(const Pads& open) {
        std::vector<Place> along;
        bool hasTarget = false;
        progress_.tryOut([&] {
            const Terrain terrain = terrainHere();
            along.push_back(placeHere(0, terrain));
            for (std::size_t i = 0; i < open.size(); ++i) {
                progress_.play(open[i]);
                along.push_back(placeHere(static_cast<int>(i) + 1, terrain));
            }
            // Asked after the replay, since the thing may only appear once the way there has been
            // played.
            hasTarget = goal_.target(*flight_.level()).has_value();
        });
        if (!hasTarget) throw Failure(fmt::format("this map has nothing for \"{}\"", goal_.text));
        // Hearts lost along `open` are already paid for and do not use up this goal's allowance.
        heartsAtStart_ = along.back().heartsLost;
        for (std::size_t frames = 0; frames <= open.size(); ++frames) {
            // Counts back from the end, so that the end itself is always a node: 75 open frames
            // give nodes at 3, 9 and so on up to 75.
            if ((open.size() - frames) % kFramesBetweenPlaces != 0) continue;
            // A place short of the last goal is no nearer to the next than that goal is.
            along[frames].distance = along.back().distance;
            nodes_.push_back({along[frames], Pads(open.begin(), open.begin() + static_cast<long>(frames))});
        }
    }

    std::size_t mostPromising() {
        // A boss cannot be hurried: some of the visits go to whatever has stayed alive longest, to reach its next
        // opening.
        const bool isPatient = goal_.kind == Goal::Kind::Hit && tryCount_ % (kPatiencePeriod * kTriesPerVisit) == 0;
        const double costOfFrame = isPatient ? -kCostOfFrame : (goal_.kind == Goal::Kind::Hit ? 0 : kCostOfFrame);
        const auto costOf = [&](const Node& node) {
            const Place& place = node.place;
            return place.distance + costOfFrame * place.frame + kCostOfVisit * node.visits +
                   kCostOfVisitNearby * visitsBySpot_[spotOf(place)] + kCostOfHeart * place.heartsLost +
                   (place.goalsReached < goalIndex_ ? kCostOfEarlierGoal : 0);
        };
        std::size_t best = 0;
        double bestCost = costOf(nodes_.front());
        for (std::size_t i = 1; i < nodes_.size(); ++i) {
            if (const double cost = costOf(nodes_[i]); cost < bestCost) std::tie(best, bestCost) = std::pair(i, cost);
        }
        // Both counts go up before the tries run, so a node that yields nothing still gets dearer.
        ++nodes_[best].visits;
        ++visitsBySpot_[spotOf(nodes_[best].place)];
        return best;
    }

    void tryFrom(const Node& node) {
        // The outer trial replays the node's pads once, and the inner ones all start from its end,
        // which saves seven replays.
        progress_.tryOut([&] {
            for (const Pad pad : node.pads)
                progress_.play(pad);
            const Terrain terrain = terrainHere();
            for (int i = 0; i < kTriesPerVisit; ++i) {
                // Gives each try of a leg its own seed and sets the goals 1000003 apart, so their
                // seeds do not overlap below that many tries. The same options repeat the same
                // search.
                const std::uint64_t seed = (options_.seed * 1000003 + goalIndex_) * 1000003 + tryCount_ + i;
                progress_.tryOut([&] { run(tries_[i], node.place.frame, terrain, seed); });
            }
        });
    }

    void run(Try& attempt, int firstFrame, const Terrain& terrain, std::uint64_t seed) {
        attempt.placeCount = attempt.framesToGoal = 0;
        Reflexes reflexes(terrain, seed);
        int lastPlace = 0;
        for (int frame = 1; frame <= kLongestTry; ++frame) {
            // Stored before it is played, so the pad that reaches the goal is part of the way.
            const Pad pad = attempt.pads[frame - 1] = reflexes.next(*flight_.level(), flight_.held());
            const bool goesOn = progress_.play(pad);
            // Comes before the test for the goal: a way that costs too many hearts is no way.
            if (progress_.heartsLost > allowedHeartsLost()) return;
            if (progress_.goalsReached > goalIndex_) {
                attempt.framesToGoal = frame;
                return;
            }
            if (!goesOn) return;
            // Places in mid-air are left out, as he may already be falling to his death there.
            if (!hasFooting(flight_.level()->player()) || frame - lastPlace < kFramesBetweenPlaces) continue;
            attempt.places[attempt.placeCount++] = placeHere(firstFrame + frame, terrain);
            lastPlace = frame;
            if (frame >= kShortestTry) return;
        }
    }

    std::optional<Pads> harvest(std::size_t from) {
        // A copy, since adding nodes below may move the list.
        const Pads start = nodes_[from].pads;
        const auto padsOfTry = [&start](const Try& attempt, int frames) {
            Pads pads = start;
            pads.insert(pads.end(), attempt.pads.begin(), attempt.pads.begin() + frames);
            return pads;
        };
        std::optional<Pads> way;
        for (const Try& attempt : tries_) {
            // All tries share the same start, so this keeps the one that reaches the goal soonest.
            if (attempt.framesToGoal > 0 && (!way || start.size() + attempt.framesToGoal < way->size()))
                way = padsOfTry(attempt, attempt.framesToGoal);
            for (int i = 0; i < attempt.placeCount; ++i) {
                const Place& place = attempt.places[i];
                // Only the first nodes may lie before the last goal; a try that has not got back
                // to it adds none.
                if (place.goalsReached < goalIndex_) continue;
                // Of places with the same spot, time slot and hearts, the first one stays. Frames
                // 40 and 50 both fall into slot 2, while 54 opens slot 3.
                if (known_.emplace(spotOf(place), place.frame / kFramesOfOneMoment, place.heartsLost).second)
                    nodes_.push_back({place, padsOfTry(attempt, place.frame - static_cast<int>(start.size()))});
            }
        }
        return way;
    }

    Flight& flight_;
    Progress& progress_;
    const Goal& goal_;
    std::size_t goalIndex_;
    const SearchOptions& options_;
    int heartsAtStart_;
    int tryCount_ = 0;
    std::vector<Node> nodes_;
    std::set<std::tuple<Spot, int, int>> known_;
    std::map<Spot, int> visitsBySpot_;
    std::array<Try, kTriesPerVisit> tries_;
};

struct Reach {
    std::size_t goals = 0;
    std::size_t frames = 0;
};

// How far the pads get, up to their last goal.
Reach reachOf(Progress& progress, const Pads& pads, int spareHearts) {
    // Starts from the goals already reached. Pads that reach no further one give 0 frames, so the
    // caller drops them all.
    Reach reach{.goals = progress.goalsReached};
    progress.tryOut([&] {
        int hearts = progress.heartsLost;
        for (std::size_t i = 0; i < pads.size(); ++i) {
            const bool goesOn = progress.play(pads[i]);
            if (progress.heartsLost > hearts + spareHearts) return;
            if (progress.goalsReached > reach.goals) {
                reach = {progress.goalsReached, i + 1};
                // The allowance is per goal, so each goal starts a new count.
                hearts = progress.heartsLost;
            }
            if (!goesOn) return;
        }
    });
    return reach;
}

// Plays all but the last `keep` frames for real.
void commit(Progress& progress, Pads& pads, std::size_t keep) {
    // Of 200 pads with 75 to keep, 125 are played. If there are fewer than `keep`, none are.
    const auto end = pads.end() - static_cast<long>(std::min(keep, pads.size()));
    std::for_each(pads.begin(), end, [&progress](Pad pad) { progress.play(pad); });
    // What is left must start at the real game's new present frame, as the nodes and trials
    // expect.
    pads.erase(pads.begin(), end);
}

} // namespace

void fly(Flight& flight, const std::vector<Goal>& goals, const Pads& hint, const SearchOptions& options) {
    Progress progress(flight, goals);
    // Goals that already hold need no pads.
    progress.check();
    Reach reach = reachOf(progress, hint, options.spareHearts);
    Pads open(hint.begin(), hint.begin() + static_cast<long>(reach.frames));

    while (reach.goals < goals.size()) {
        // Nothing can be taken back across a change of map.
        const bool isNewMap = reach.goals > 0 && goals[reach.goals - 1].kind == Goal::Kind::Exit;
        commit(progress, open, isNewMap ? 0 : kOpenFrames);
        const Goal& goal = goals[reach.goals];
        Leg leg(flight, progress, goal, reach.goals, options);
        try {
            // Replaces the whole open end, as the way found may branch off before the last goal.
            open = leg.find(open);
        } catch (const Failure&) {
            commit(progress, open, 0); // so that the recording shows how far it got
            throw;
        }
        // The search has already judged the losses, so the replay must not stop at them. It also
        // notices when the same pads reach later goals, which then need no search.
        reach = reachOf(progress, open, Player::kMostHearts);
        // A successful find returns before its last batch is counted, so that batch is added here.
        fmt::print("  {}: frame {}, {} tries\n", goal.text, flight.frame() + open.size(),
                   leg.tryCount() + kTriesPerVisit);
    }
    commit(progress, open, 0);
}

} // namespace dz::pilot
