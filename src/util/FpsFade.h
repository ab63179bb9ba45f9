#pragma once

#include "platform/display/Node.h"

namespace dz {

// Fades a node in game time. Each update closes a growing share of the gap that is left, so the fade eases out and ends
// just short of its target.
class FpsFade final : public Mortal {
public:
    FpsFade(Node& sprite, double alpha, double milliseconds, Callback onComplete = {});

    void update();
    bool isCompleted() const { return isCompleted_; }

protected:
    void onDestroy() override;

private:
    Handle<Node> sprite_;
    double alpha_;
    Callback onComplete_;
    int totalFrames_;
    int currentFrame_ = 0;
    bool isCompleted_ = false;
};

} // namespace dz
