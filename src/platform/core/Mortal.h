#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

#include <concepts>
#include <memory>
#include <utility>

namespace dz {

class Runtime;

// The base of everything that may be destroyed from inside its own callbacks: nodes, scenes, level objects, scripts,
// dialogue boxes. `destroy` ends it at once; its memory stays good until the end of the frame.
class Mortal {
public:
    explicit Mortal(Runtime& runtime) : runtime_(runtime) {}
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal() = default;

    // Closes the scope, empties all handles and calls `onDestroy`. Later calls do nothing.
    void destroy();
    bool isDestroyed() const { return scope_.isClosed(); }

    Runtime& runtime() const { return runtime_; }
    const Scope& scope() const { return scope_; }

    // Wall-clock timers and tweens that die with this object.
    Timer after(double milliseconds, Callback callback) const;
    Timer every(double milliseconds, Callback callback, int count = Timers::kEndless) const;
    Tween tween(Node& node, TweenOptions options) const;

protected:
    // The place to destroy whatever must not linger until the end of the frame.
    virtual void onDestroy() {}

private:
    friend class Runtime;

    // The platform's own clean-up. It follows `onDestroy`, so that an override of that need not call its base.
    virtual void dismantle() {}

    Runtime& runtime_;
    Scope scope_;
    // Dead objects wait for the end of the frame in a chain through themselves, so that burying one never takes
    // memory, not even what is torn down because memory ran out.
    Mortal* nextDead_ = nullptr;
};

// Destroys the object and frees it at the end of the frame.
void bury(std::unique_ptr<Mortal> mortal);

[[noreturn]] void failOnEmptyHandle();

// Refers to a Mortal that somebody else owns, and reads as empty once it is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), watch_(object.scope().watch()) {}
    Handle(T* object) : object_(object), watch_(object ? object->scope().watch() : Watch()) {}

    T* get() const { return watch_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return watch_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!watch_.isAlive()) failOnEmptyHandle();
        return *object_;
    }
    bool is(const T* other) const { return other && get() == other; }

    // Destroys the object, if it is still there.
    void destroy() const {
        if (T* object = get()) object->destroy();
    }

private:
    T* object_ = nullptr;
    Watch watch_;
};

// The one owner of a Mortal. Resetting or replacing it is safe from inside the object's own callbacks. It reads as
// empty once the object is destroyed, by whomever.
template <class T>
class Owned {
public:
    Owned() = default;
    template <std::derived_from<T> U>
    Owned(std::unique_ptr<U> object) : object_(object.get()), mortal_(std::move(object)) {}
    Owned(Owned&& other) noexcept : object_(std::exchange(other.object_, nullptr)), mortal_(std::move(other.mortal_)) {}
    Owned& operator=(Owned&& other) noexcept {
        object_ = std::exchange(other.object_, nullptr);
        bury(std::exchange(mortal_, std::move(other.mortal_)));
        return *this;
    }
    ~Owned() { reset(); }

    // Destroys the present object, then makes the new one.
    template <std::derived_from<T> U = T, class... Args>
    U& emplace(Args&&... args) {
        reset();
        auto object = std::make_unique<U>(std::forward<Args>(args)...);
        U& made = *object;
        *this = Owned(std::move(object));
        return made;
    }

    void reset() {
        object_ = nullptr;
        bury(std::move(mortal_));
    }

    T* get() const { return mortal_ && !mortal_->isDestroyed() ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    // Also good for an object that has been destroyed but is still held.
    T& operator*() const {
        if (!object_) failOnEmptyHandle();
        return *object_;
    }

private:
    T* object_ = nullptr;
    std::unique_ptr<Mortal> mortal_;
};

} // namespace dz
