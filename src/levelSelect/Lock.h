#pragma once

#include "platform/display/AnimatedImage.h"

namespace dz {

namespace ostrel {
class Ostrel;
}

class App;

// A padlock over a level that has just opened. Once started it cracks, bursts, and drops out of sight.
class Lock final : public AnimatedImage {
public:
    Lock(Runtime& runtime, const App& app, ostrel::Ostrel& ostrel, Vec2 levelPos);

    void start() { play("break1"); }
    void update();

protected:
    void onDestroy() override;

private:
    void onSequenceEnded(std::string_view ended);

    ostrel::Ostrel& ostrel_;
    Vec2 start_;
    double fallen_ = 0;
    bool isFalling_ = false;
};

} // namespace dz
