#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/SmallVector.h"

#include <cstdint>

namespace dz {

class BoxItem;

// What a mover does about a box in its way. Further names come from `customResponse`.
enum class Response : std::uint8_t {
    Ignore, // the box is not there for this mover
    Touch,  // the move ends at the contact point
    Slide,  // stops along the contact's axis, keeps the goal along the other
    Cross,  // goes on; the contact is listed
    Bounce, // mirrors the rest of the move about the face it met
    FirstCustom,
};

// The name of a response of the caller's own, to be registered with `BoxWorld::addResponse`. `index` counts from 0.
constexpr Response customResponse(int index) {
    return static_cast<Response>(static_cast<int>(Response::FirstCustom) + index);
}

// One meeting of a moving box with another.
struct Contact {
    BoxItem* item = nullptr; // the mover
    BoxItem* other = nullptr;
    Response response = Response::Ignore; // as the filter named it
    bool overlaps = false;                // the two overlapped already where the sweep began
    Vec2 normal;                          // along one axis, from the other box towards the mover: y -1 is a landing
    Vec2 touch;                           // the mover's corner at the moment of contact
    Rect itemRect;                        // the mover where this sweep began: the start, or the last slide or bounce
    Rect otherRect;
};

using Contacts = SmallVector<Contact, 4>;

struct MoveResult {
    Vec2 position; // the top-left corner where the move ended
    Contacts contacts;
};

} // namespace dz
