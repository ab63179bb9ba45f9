/*
 * Builds the services of one running world, steps them frame by frame and frees its dead objects.
 * Each frame sets the clocks first, then lets input, timers, tweens, animations and listeners act,
 * and frees what died after them, so that a buried object outlasts the handlers still to run. The
 * dead wait in two chains, one for nodes and one for the others, which are emptied at the end of a
 * frame and twice during destruction.
 */
#include "platform/Runtime.h"

#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Textures.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/time/Random.h"

#include <new>
#include <optional>
#include <utility>

namespace dz {

struct Runtime::State {
    explicit State(const Backend& given) : backend(given), random(given.seed) {}

    Backend backend;
    double now = 0;
    std::int64_t frameCount = 0;
    // The virtual clock multiplies instead of adding up, so that it never drifts.
    double virtualOrigin = 0;
    std::int64_t virtualFrames = 0;
    bool isExitRequested = false;
    std::unique_ptr<char[]> setAside;

    // Chained through their own `nextDead_`: the others to be freed first to last, the nodes last to first.
    Mortal* firstDead = nullptr;
    Mortal* lastDead = nullptr;
    Mortal* lastDeadNode = nullptr;

    Random random;
    Timers timers;
    Tweens tweens;
    // These are made once the runtime can answer them.
    std::optional<Display> display;
    std::optional<Input> input;
    std::optional<SceneManager> scenes;
    std::optional<Audio> audio;
    std::optional<Services> services;
};

// The state exists before the services are made, so a constructor given the runtime can reach
// those made before it, but not the later ones, whose optionals are still empty.
Runtime::Runtime(const Backend& backend) : state_(std::make_unique<State>(backend)) {
    state_->display.emplace(*this, backend.codec);
    state_->input.emplace(*this);
    state_->scenes.emplace(*this);
    state_->audio.emplace(backend.files, log, backend.audio);
    state_->services.emplace(*this, backend.host);
}

// Everything that can run foreign code is emptied while all the services still stand.
Runtime::~Runtime() {
    scenes().removeAll();
    for (Group* layer : {&display().nativeLayer(), &stage(), &display().overlayLayer(), &display().sceneLayer()})
        layer->destroyChildren();
    freeDead();

    state_->services.reset();
    // Each exchange empties the member before the old contents are destroyed, so a destructor that
    // runs from a callback's captures finds an empty member and not a half-destroyed one. The
    // services are gone by now and must not be asked for.
    std::exchange(state_->timers, {});
    std::exchange(state_->tweens, {});
    std::exchange(enterFrame, {});
    std::exchange(resized, {});
    std::exchange(system, {});
    std::exchange(input().keyed, {});
    std::exchange(input().touched, {});
    std::exchange(input().tapped, {});
    // Dropping the callbacks may have released owners that bury more objects.
    freeDead();
}

void Runtime::step(double nowMilliseconds) {
    state_->virtualOrigin = nowMilliseconds;
    state_->virtualFrames = 0;
    runFrame(nowMilliseconds);
}

void Runtime::step() {
    runFrame(state_->virtualOrigin + static_cast<double>(++state_->virtualFrames) * kFrameMilliseconds);
}

void Runtime::runFrame(double nowMilliseconds) {
    state_->now = nowMilliseconds;
    ++state_->frameCount;
    // Clocks move before any handler runs, so a sound started by one gets its first elapsed time
    // in the next frame.
    timers().setTime(nowMilliseconds);
    tweens().setTime(nowMilliseconds);
    audio().advance(nowMilliseconds);

    input().dispatch();
    timers().fireDue();
    tweens().advance();
    display().advanceAnimations();
    enterFrame.emit();
    freeDead();
    display().textures().endFrame();
}

double Runtime::now() const {
    return state_->now;
}

std::int64_t Runtime::frameCount() const {
    return state_->frameCount;
}

void Runtime::setAsideMemory(std::size_t bytes) {
    // A failed allocation leaves this null, and a later call tries again. A block already held
    // keeps its size, whatever is asked for.
    if (!state_->setAside) state_->setAside.reset(new (std::nothrow) char[bytes]);
}

void Runtime::giveUpSetAsideMemory() {
    state_->setAside.reset();
}

void Runtime::requestExit() {
    state_->isExitRequested = true;
}

bool Runtime::isExitRequested() const {
    return state_->isExitRequested;
}

const DeviceInfo& Runtime::device() const {
    return state_->backend.device;
}

const Files& Runtime::files() const {
    return state_->backend.files;
}

Random& Runtime::random() {
    return state_->random;
}

Timers& Runtime::timers() {
    return state_->timers;
}

Tweens& Runtime::tweens() {
    return state_->tweens;
}

Display& Runtime::display() {
    return *state_->display;
}

Group& Runtime::stage() {
    return display().stage();
}

Input& Runtime::input() {
    return *state_->input;
}

SceneManager& Runtime::scenes() {
    return *state_->scenes;
}

Audio& Runtime::audio() {
    return *state_->audio;
}

Services& Runtime::services() {
    return *state_->services;
}

void Runtime::freeAtEndOfFrame(std::unique_ptr<Mortal> mortal) {
    Mortal* dead = mortal.release();
    dead->nextDead_ = nullptr;
    (state_->lastDead ? state_->lastDead->nextDead_ : state_->firstDead) = dead;
    state_->lastDead = dead;
}

void Runtime::freeNodeAtEndOfFrame(std::unique_ptr<Node> node) {
    Mortal* dead = node.release();
    dead->nextDead_ = std::exchange(state_->lastDeadNode, dead);
}

// One at a time, since a destructor may bury more. Nodes go newest first, which puts a group before its children.
void Runtime::freeDead() {
    while (state_->firstDead || state_->lastDeadNode) {
        Mortal*& chain = state_->firstDead ? state_->firstDead : state_->lastDeadNode;
        // The head moves on before the destructor runs at the end of the pass, so the destructor
        // can bury more. With A and B dead, and the nodes N1 then N2, the order is A, B, N2, N1; a
        // C buried by N2 goes before N1.
        const std::unique_ptr<Mortal> next(std::exchange(chain, chain->nextDead_));
        // Cleared while the last of the others still exists, or an object buried by its destructor
        // would be hung on the dying one and never found.
        if (!state_->firstDead && state_->lastDead == next.get()) state_->lastDead = nullptr;
    }
}

} // namespace dz
