#pragma once

#include <memory>

namespace dz {

// Says whether the scope it was taken from is still as it was then.
class Watch {
public:
    Watch() = default;
    explicit Watch(std::shared_ptr<const bool> isAlive) : isAlive_(std::move(isAlive)) {}

    bool isAlive() const { return isAlive_ && *isAlive_; }

private:
    std::shared_ptr<const bool> isAlive_;
};

// The owner of timers, tweens and listeners. Whatever was registered through a scope is never called again once the
// scope is cleared, closed or gone, so a callback may capture whatever lives as long as its scope.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    // Drops everything registered so far. The scope can be used again.
    void clear() {
        if (isAlive_) *isAlive_ = false;
        isAlive_.reset();
    }

    // Drops everything registered so far, and whatever is registered from now on.
    void close() {
        clear();
        isClosed_ = true;
    }

    bool isClosed() const { return isClosed_; }

    Watch watch() const {
        if (!isAlive_ && !isClosed_) isAlive_ = std::make_shared<bool>(true);
        return Watch(isAlive_);
    }

    // Wraps a callback that is handed to somebody else, so that it does nothing once the scope has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... args) {
            if (watch.isAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    mutable std::shared_ptr<bool> isAlive_;
    bool isClosed_ = false;
};

} // namespace dz
