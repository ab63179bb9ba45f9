/*
 * Plays the game through keys and touches and writes each down with the number of its frame. Calls
 * into the game run under `arena::Inside`, while the recording and the snapshots are kept on the
 * ordinary heap. So `tryOut` can turn the whole game back and has only the flight's own few fields
 * to reset by hand. `padsOf` reads such a recording back into pads.
 */
#include "pilot/Flight.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "game/Controls.h"
#include "platform/core/Failure.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"

#include <sstream>

namespace dz::pilot {
namespace {

constexpr int kLongestWait = 12000;
constexpr std::size_t kFramesOfTail = 120;

// Directions before buttons, so that a jump or a punch goes the new way.
constexpr std::pair<Pad, Key> kKeys[] = {{kLeft, Key::A},    {kRight, Key::D},         {kUp, Key::W},
                                         {kDown, Key::S},    {kJump, Key::Apostrophe}, {kPunch, Key::Semicolon},
                                         {kItem, Key::Enter}};

} // namespace

Flight::Flight(const drive::DriverOptions& options) {
    // The driver itself must lie in the arena, or a restore would turn back the game but not the
    // driver's own members.
    const arena::Inside inside;
    driver_ = std::make_unique<drive::Driver>(options);
}

void Flight::tryOut(FunctionRef<void()> body) {
    // Slots are kept after use, so later tries at the same depth reuse their memory. Nested tries
    // each take the next slot.
    if (snapshots_.size() == depth_) snapshots_.emplace_back();
    arena::save(snapshots_[depth_++]);
    const auto before = std::tuple(recording_.size(), frame_, held_);
    body();
    arena::restore(snapshots_[--depth_]);
    // `body` only ever appends to the recording, so cutting it to its old length is enough.
    recording_.resize(std::get<0>(before));
    std::tie(std::ignore, frame_, held_) = before;
}

Level* Flight::level() {
    if (driver_->app().scenes().currentName() != scene::kGame) return nullptr;
    return Game::of(driver_->app())->level();
}

bool Flight::isInControl() {
    const Level* running = level();
    if (running == nullptr || !Game::of(driver_->app())->isPlaying()) return false;
    const Controls& controls = *running->controls;
    return controls.dpadEnabled && controls.punchButtonEnabled && !running->systemEventsDisabledDuringScript;
}

// Only changes are posted. From left to right plus jump, A goes up, then D and Apostrophe go down;
// a key held in both pads gets no event.
void Flight::play(Pad pad) {
    // Letting go stops the hero, so that comes first.
    for (const auto& [bit, name] : kKeys) {
        if ((held_ & ~pad & bit) != 0) key(name, KeyPhase::Up);
    }
    for (const auto& [bit, name] : kKeys) {
        if ((pad & ~held_ & bit) != 0) key(name, KeyPhase::Down);
    }
    held_ = pad;
    step();
}

void Flight::wait(int frames) {
    for (int i = 0; i < frames; ++i)
        play(0);
}

// The condition is tested before the first frame, so one that already holds costs none. Waiting
// lets go of every key of the pad.
void Flight::playUntil(std::string_view what, FunctionRef<bool()> condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kLongestWait) throw Failure(fmt::format("waited in vain for {}", what));
        play(0);
    }
}

void Flight::awaitControl() {
    playUntil("control of the hero", [this] { return isInControl(); });
}

void Flight::tap(Vec2 position) {
    for (const auto& [phase, word] : {std::pair{TouchPhase::Began, "began"}, {TouchPhase::Ended, "ended"}}) {
        {
            const arena::Inside inside;
            driver_->touch(1, phase, position);
        }
        // Input belongs to the step that follows, hence the next frame's number. This line stays
        // out of the scope above, since the text must not grow inside the arena.
        recording_ += fmt::format("{} touch 1 {} {} {}\n", frame_ + 1, word, position.x, position.y);
        step();
    }
}

// Back has no bit in a pad, so `held_` stays as it is.
void Flight::pressBack() {
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        key(Key::Back, phase);
        step();
    }
}

void Flight::remark(std::string_view text) {
    // `padsOf` searches for this very form, so the two must change together.
    recording_ += fmt::format("# {} @{}\n", text, frame_);
}

void Flight::key(Key key, KeyPhase phase) {
    // Written before `Inside` begins, to keep the recording's memory out of the arena.
    recording_ += fmt::format("{} key {} {}\n", frame_ + 1, nameOf(key), phase == KeyPhase::Down ? "down" : "up");
    const arena::Inside inside;
    driver_->key(key, phase);
}

void Flight::step() {
    const arena::Inside inside;
    driver_->step();
    ++frame_;
}

// The first pad is that of the frame after the remark. With the remark at 10, right pressed at 11
// and let go at 14, the pads are three times right, for frames 11 to 13, and then the tail.
Pads padsOf(std::string_view recording, std::string_view from) {
    const std::string remark = fmt::format("# {} @", from);
    const std::size_t start = recording.find(remark);
    if (start == std::string_view::npos) return {};

    std::istringstream lines{std::string(recording.substr(start + remark.size()))};
    std::size_t firstFrame = 0;
    lines >> firstFrame;
    Pads pads;
    Pad held = 0;
    for (std::string line; std::getline(lines, line);) {
        std::size_t frame = 0;
        std::string verb;
        std::string name;
        std::string phase;
        // Passes over remarks, which do not start with a number, and touches.
        if (!(std::istringstream(line) >> frame >> verb >> name >> phase) || verb != "key") continue;
        // Fills the frames before this one with the keys held so far. Several keys in one frame
        // add nothing after the first, and frame numbers must not go down, or pads would be cut
        // off.
        pads.resize(frame - firstFrame - 1, held);
        for (const auto& [bit, key] : kKeys) {
            if (nameOf(key) == name) held = phase == "down" ? held | bit : held & ~bit;
        }
    }
    // The last keys may be held, or the hero left to fall, for a while longer.
    pads.insert(pads.end(), kFramesOfTail, held);
    return pads;
}

} // namespace dz::pilot
