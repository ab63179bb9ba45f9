#pragma once

#include "platform/core/Scope.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace dz {

// A list of listeners, called in the order they were connected. A listener may connect others (they hear the next
// emission), end any scope, or emit again. The signal itself must outlive the emission, as it does in any Mortal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(const Scope& scope, Listener listener) {
        compact();
        slots_.push_back(std::make_unique<Slot>(Slot{scope.watch(), std::move(listener)}));
    }

    void emit(Args... args) {
        const Nesting nesting(depth_);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (const Slot& slot = *slots_[i]; slot.watch.isAlive()) slot.listener(args...);
        }
    }

    // Silences every listener, also in the middle of an emission.
    void disconnectAll() {
        for (const auto& slot : slots_)
            slot->watch = {};
    }

    std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const auto& slot : slots_)
            count += slot->watch.isAlive() ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        Watch watch;
        Listener listener;
    };

    struct Nesting {
        explicit Nesting(int& counter) : depth(++counter) {}
        ~Nesting() { --depth; }
        int& depth;
    };

    void compact() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->watch.isAlive(); });
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int depth_ = 0;
};

// A listener that its owner attaches and detaches again and again. Attaching it twice attaches it once.
template <class... Args>
class Listener {
public:
    Listener(const Scope& owner, Signal<Args...>& signal, std::function<void(Args...)> callback)
        : owner_(owner), signal_(signal), callback_(std::move(callback)) {}

    void attach() {
        if (isAttached_) return;
        isAttached_ = true;
        signal_.connect(attachment_, owner_.guard(callback_));
    }

    void detach() {
        isAttached_ = false;
        attachment_.clear();
    }

    bool isAttached() const { return isAttached_; }

private:
    const Scope& owner_;
    Signal<Args...>& signal_;
    std::function<void(Args...)> callback_;
    Scope attachment_;
    bool isAttached_ = false;
};

using Callback = std::function<void()>;
using FrameListener = Listener<>;

} // namespace dz
