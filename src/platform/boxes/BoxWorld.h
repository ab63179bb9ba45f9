#pragma once

#include "platform/boxes/BoxGrid.h"
#include "platform/boxes/Contact.h"
#include "platform/core/FunctionRef.h"

#include <functional>
#include <span>
#include <vector>

namespace dz {

class BoxWorld;

// The base of whatever can have a box. Its box leaves the world when the item is freed, if not before.
class BoxItem {
public:
    BoxItem(const BoxItem&) = delete;
    BoxItem& operator=(const BoxItem&) = delete;

protected:
    BoxItem() = default;
    ~BoxItem();

private:
    friend class BoxWorld;

    BoxWorld* world_ = nullptr;
    BoxSlot slot_ = 0;
};

using BoxItems = SmallVector<BoxItem*, 16>;

// Axis-aligned boxes on a uniform grid, with swept moves. Edges that only touch do not overlap.
//
// Filters and responses may add, change, remove, move and query boxes in the middle of a move. Nothing depends on
// addresses: wherever an order is open, the older box comes first.
class BoxWorld {
public:
    // Asked about every box in the cells that a move sweeps, met or not, before any contact test; after a contact,
    // again about each box before it is met, and about all of them once more after a slide, touch or bounce or a
    // change to any box. A box that it turns away after a contact is not met until the boxes are asked about anew.
    using MoveFilter = FunctionRef<Response(BoxItem& mover, BoxItem& other)>;
    // Asked about the boxes that a query finds. Without one, all are kept.
    using QueryFilter = FunctionRef<bool(BoxItem& item)>;
    // Acts on a contact and answers the standard response that resolves it. `start` is the mover's box at the start
    // of the whole move.
    using CustomResponse = std::function<Response(const Contact& contact, const Rect& start)>;

    explicit BoxWorld(double cellSize);
    BoxWorld(const BoxWorld&) = delete;
    BoxWorld& operator=(const BoxWorld&) = delete;
    ~BoxWorld();

    void addResponse(Response name, CustomResponse response);

    // A box without width or height is refused with a Failure. An item has at most one box, in one world.
    void add(BoxItem& item, const Rect& rect);
    // Does nothing for an item without a box.
    void remove(BoxItem& item);
    bool has(const BoxItem& item) const { return item.world_ == this; }

    // These four need an item that has a box.
    Rect rectOf(const BoxItem& item) const;
    // Places and resizes with no contact test.
    void update(BoxItem& item, const Rect& rect);
    // Moves the top-left corner towards `goal`, meeting each other box at most once. Boxes that overlap the mover
    // come first, deepest first; the others by time of contact, then by distance between centres. Without a filter
    // the mover slides along everything.
    MoveResult move(BoxItem& item, Vec2 goal, MoveFilter filter = {});
    // The same, for a filter that turns away every box but those `among` and that does nothing when asked about
    // another: only those are asked about, so the move costs no more than they do, however many boxes lie near.
    MoveResult move(BoxItem& item, Vec2 goal, MoveFilter filter, std::span<BoxItem* const> among);
    // The same, responses included, but the box stays where it is.
    MoveResult check(BoxItem& item, Vec2 goal, MoveFilter filter = {});
    MoveResult check(BoxItem& item, Vec2 goal, MoveFilter filter, std::span<BoxItem* const> among);

    BoxItems queryRect(const Rect& rect, QueryFilter filter = {}) const;
    // Whether some box overlaps the rectangle and passes the test, which is asked in no set order and must leave the
    // world alone. It stops at the first, so it costs no more than the boxes that it asks about.
    bool anyInRect(const Rect& rect, QueryFilter test) const;
    BoxItems queryPoint(Vec2 point, QueryFilter filter = {}) const;
    // Nearest to `from` first.
    BoxItems querySegment(Vec2 from, Vec2 to, QueryFilter filter = {}) const;

private:
    struct Box {
        BoxItem* item = nullptr;
        Rect rect;
        std::uint64_t serial = 0; // rises with every box added; 0 while the slot is free
    };
    // Names a box across calls to a filter or response, which may free its slot or reuse it.
    struct BoxId {
        std::uint64_t serial;
        BoxSlot slot;
    };
    using BoxIds = SmallVector<BoxId, 32>;
    class Move;

    BoxId idOf(const BoxItem& item) const;
    bool isLive(BoxId id) const { return boxes_[id.slot].serial == id.serial; }
    void place(BoxSlot slot, const Rect& rect);
    // The boxes in the cells under `area`, oldest first; of those `among` alone where they are given.
    BoxIds boxesNear(const Rect& area) const;
    BoxIds boxesNear(const Rect& area, std::span<BoxItem* const> among) const;
    bool accepts(QueryFilter filter, BoxId id) const;

    BoxGrid grid_;
    std::vector<Box> boxes_;
    std::vector<BoxSlot> freeSlots_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t edits_ = 0; // rises with every box added, removed, placed or resized
    std::vector<CustomResponse> responses_;
};

} // namespace dz
