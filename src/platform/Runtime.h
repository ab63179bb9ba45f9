#pragma once

#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/input/Events.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dz {

class Audio;
class AudioOutput;
class Display;
class Files;
class Group;
class Host;
class ImageCodec;
class Input;
class Mortal;
class Node;
class Random;
class SceneManager;
class Services;
class Timers;
class Tweens;
struct DeviceInfo;

// What a runtime is built on. All of it outlives the runtime.
struct Backend {
    const DeviceInfo& device;
    const Files& files;
    ImageCodec& codec;
    AudioOutput* audio = nullptr; // silent without one
    Host* host = nullptr;         // the browser and the network; cut off without one
    std::uint64_t seed = 1;
};

// One running 2D world: the display tree, clocks, input, scenes, sound and native services. It knows nothing of the
// game, and outlives every Mortal made on it.
class Runtime {
public:
    explicit Runtime(const Backend& backend);
    ~Runtime();

    Log log;
    Signal<> enterFrame;
    Signal<> resized;
    Signal<SystemEvent> system;

    // One frame, up to the drawing: input, due timers, tweens, animations, frame listeners, freeing what died.
    void step(double nowMilliseconds);
    // The same on the virtual clock, exactly one period later.
    void step();
    // Milliseconds since the start, as of this frame.
    double now() const;
    std::int64_t frameCount() const;

    void requestExit();
    bool isExitRequested() const;

    const DeviceInfo& device() const;
    const Files& files() const;
    Random& random();
    Timers& timers();
    Tweens& tweens();
    Display& display();
    Group& stage();
    Input& input();
    SceneManager& scenes();
    Audio& audio();
    Services& services();

    // Memory held back, untouched, for the teardown that follows a std::bad_alloc: set it aside unless it is held, and
    // give it up when memory has run out. It is held from scene to scene, as a block given back and taken again with
    // each would leave the allocator serving its place in small pieces beside those that it served meanwhile.
    void setAsideMemory(std::size_t bytes);
    void giveUpSetAsideMemory();

    void freeAtEndOfFrame(std::unique_ptr<Mortal> mortal);
    // Nodes are freed after everything else, since their dead owners may still refer to them.
    void freeNodeAtEndOfFrame(std::unique_ptr<Node> node);
    // Frees all that has died. Whoever owns the objects that the dead refer to calls this before going.
    void freeDead();

private:
    struct State;

    void runFrame(double nowMilliseconds);

    std::unique_ptr<State> state_;
};

} // namespace dz
