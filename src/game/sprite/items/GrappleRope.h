#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"

namespace dz {

class Atlas;

// The grapple's arm on its way out. It stands at the hero and grows towards the anchor, hand first.
class GrappleRope final : public Group {
public:
    static constexpr Size kFullSize{125, 8};

    GrappleRope(Runtime& runtime, const Atlas& atlas);

    void rewind();
    void grow();
    bool isFull() const { return length_ == kFullSize.width; }

private:
    void setLength(double length);

    Container& window_;
    Image& cable_;
    Image& hand_;
    double length_ = 0;
};

} // namespace dz
