/*
 * Turns the queue of posted touches and keys into calls on nodes and on the Input's own signals.
 * Each touch is first checked against the ignored fingers, then tracked, then offered to its focus
 * node or to the listeners under it, and a lift may add a tap. Keys go either to the newest living
 * capture or to the game, and the side that got the press also gets the release. All of this state
 * lives in State, keyed by finger or key, and listeners may change it while an event is being
 * delivered.
 */
#include "platform/input/Input.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/input/HitTest.h"
#include "platform/scenes/SceneManager.h"

#include <cmath>
#include <map>
#include <set>
#include <variant>

namespace dz {
namespace {

// How far, in content units, a finger may stray and still tap.
constexpr double kTapReach = 12;

// What is remembered of a finger while it is down. The side it belongs to, native or game, is
// settled at its first event.
struct Finger {
    Vec2 start;
    bool isNative = false;
    bool canTap = false;
};

// Ends when the watched scope does; the entry itself stays in the list until the next call of
// capture().
struct Capture {
    Watch watch;
    std::function<void(const KeyEvent&)> onKey;
};

using Targets = std::vector<Handle<Node>>;

template <class Event>
void offer(Event& event, const Targets& targets, Signal<Event&>& (Node::*signalOf)()) {
    // A listener may destroy nodes further down the list, so each handle is tested just before its
    // turn.
    for (const Handle<Node>& node : targets) {
        if (event.isHandled) return;
        if (!node) continue;
        event.target = node.get();
        (event.target->*signalOf)().emit(event);
    }
    // The event may go on to the Input's own signal, which belongs to no node.
    event.target = nullptr;
}

} // namespace

struct Input::State {
    Runtime& runtime;
    Input& input;
    std::vector<std::variant<TouchEvent, KeyEvent>> queue;
    std::map<int, Finger> fingers;
    std::map<int, Handle<Node>> focus;
    std::vector<Capture> captures;
    std::set<Key> capturedKeys;
    std::set<int> ignoredFingers;
    bool isMultitouch = true;
    bool isBackUnclaimed = false;

    // Captures are added at the back, so the search runs backwards and passes over those whose
    // scope has ended.
    const Capture* newestCapture() const {
        for (auto capture = captures.rbegin(); capture != captures.rend(); ++capture) {
            if (capture->watch.isAlive()) return &*capture;
        }
        return nullptr;
    }

    // The native layer comes first for every finger, and a native one gets nothing else. A modal
    // overlay shuts out the scene layer but not the stage.
    Targets targetsAt(Vec2 point, bool isNative) const {
        Display& display = runtime.display();
        Targets targets;
        collectListenersAt(display.nativeLayer(), point, targets);
        if (isNative) return targets;
        collectListenersAt(display.stage(), point, targets);
        collectListenersAt(display.overlayLayer(), point, targets);
        if (!runtime.scenes().hasModalOverlay()) collectListenersAt(display.sceneLayer(), point, targets);
        return targets;
    }

    Finger track(const TouchEvent& event) {
        const bool begins = event.phase == TouchPhase::Began;
        if (begins) focus.erase(event.id);
        // A move or lift whose beginning was not seen starts a record here, but one that cannot
        // tap.
        if (begins || !fingers.contains(event.id)) fingers[event.id] = {event.position, input.isCaptured(), begins};

        Finger& finger = fingers[event.id];
        const Vec2 strayed = event.position - finger.start;
        // Once lost, the tap does not come back. A stray of (6, 8) is 10 units and may still tap;
        // (9, 12) is 15 and may not, even if the finger returns. A capture that begins or ends
        // under the finger also spoils the tap.
        if (std::hypot(strayed.x, strayed.y) > kTapReach || finger.isNative != input.isCaptured())
            finger.canTap = false;
        return finger;
    }

    bool ignores(const TouchEvent& event) {
        if (event.phase == TouchPhase::Moved) return ignoredFingers.contains(event.id);
        // A new touch may reuse the number of an ignored one, so any event but a move clears the
        // old mark first.
        const bool wasIgnored = ignoredFingers.erase(event.id) > 0;
        if (event.phase != TouchPhase::Began) return wasIgnored;
        // A repeated beginning of a finger already tracked is let through, as it is not a second
        // finger.
        if (isMultitouch || fingers.empty() || fingers.contains(event.id)) return false;
        ignoredFingers.insert(event.id);
        return true;
    }

    void deliver(TouchEvent event) {
        if (ignores(event)) return;
        const Finger finger = track(event);
        event.start = finger.start;
        // Found before any listener runs, so that the tap cannot land on something the touch itself has just opened.
        const Targets targets = targetsAt(event.position, finger.isNative);

        // If the focused node is gone, the touch falls back to those under it. The list made here
        // holds its own handle, since the listener may clear the focus while it runs.
        if (const auto held = focus.find(event.id); held != focus.end() && held->second) {
            offer(event, {held->second}, &Node::touched);
        } else {
            offer(event, targets, &Node::touched);
            if (!event.isHandled && !finger.isNative) input.touched.emit(event);
        }

        if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) return;
        // The records go before the tap is offered, so its listeners see this finger as lifted.
        // `finger` is a copy and stays usable.
        fingers.erase(event.id);
        focus.erase(event.id);
        // The tap goes to the nodes under the lift, even if the touch itself was handled or held
        // by a focus.
        if (event.phase == TouchPhase::Ended && finger.canTap) {
            TapEvent tap{event.position};
            offer(tap, targets, &Node::tapped);
            if (!tap.isHandled && !finger.isNative) input.tapped.emit(tap);
        }
    }

    void deliver(KeyEvent event) {
        const bool isDown = event.phase == KeyPhase::Down;
        const Capture* capture = newestCapture();
        const bool wasCaptured = capturedKeys.erase(event.key) > 0;
        // A press is captured if a capture is alive now, a release only if its press was. If the
        // dialog closes while the key is down, the release is swallowed here and nobody hears it.
        if (isDown ? capture != nullptr : wasCaptured) {
            if (isDown) capturedKeys.insert(event.key);
            // A copy, since the listener may begin another capture.
            if (const auto onKey = capture ? capture->onKey : nullptr) onKey(event);
            return;
        }

        input.keyed.emit(event);
        if (event.key != Key::Back) return;
        // Leaving takes a press and a release of Back that both went unhandled, so a listener can
        // prevent it at either moment.
        if (!isDown && isBackUnclaimed && !event.isHandled) runtime.requestExit();
        isBackUnclaimed = isDown && !event.isHandled;
    }
};

Input::Input(Runtime& runtime) : state_(std::make_unique<State>(State{runtime, *this})) {}

// Defined here because the header only declares State, and unique_ptr needs the whole type to
// delete it.
Input::~Input() = default;

void Input::setMultitouch(bool isOn) {
    state_->isMultitouch = isOn;
}

void Input::setFocus(Node& node, int touchId) {
    // Beginning a new touch with the same number drops this focus, so it has to be set during or
    // after that beginning.
    state_->focus[touchId] = node;
}

void Input::clearFocus(int touchId) {
    state_->focus.erase(touchId);
}

void Input::clearFocus(const Node& node) {
    std::erase_if(state_->focus, [&](const auto& entry) { return entry.second.is(&node); });
}

void Input::capture(const Scope& scope, std::function<void(const KeyEvent&)> onKey) {
    std::erase_if(state_->captures, [](const Capture& old) { return !old.watch.isAlive(); });
    state_->captures.push_back({scope.watch(), std::move(onKey)});
}

bool Input::isCaptured() const {
    return state_->newestCapture() != nullptr;
}

void Input::postTouch(int id, TouchPhase phase, Vec2 position) {
    state_->queue.emplace_back(TouchEvent{id, phase, position});
}

void Input::postKey(Key key, KeyPhase phase) {
    state_->queue.emplace_back(KeyEvent{key, phase});
}

void Input::dispatch() {
    // The queue is emptied before the loop, so whatever listeners post waits for the next dispatch
    // and cannot disturb this one.
    for (const auto& posted : std::exchange(state_->queue, {}))
        std::visit([this](const auto& event) { state_->deliver(event); }, posted);
}

} // namespace dz
