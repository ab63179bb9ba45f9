#pragma once

namespace dz {

class App;

// The switch for the save file's cloud backup. It has no state of its own.
class Icloud {
public:
    explicit Icloud(const App& app) : app_(app) {}

    bool isAvailable() const;
    bool isEnabled() const;
    void enable() const { set(true); }
    void disable() const { set(false); }
    void toggle() const { set(!isEnabled()); }

private:
    void set(bool isOn) const;

    const App& app_;
};

} // namespace dz
