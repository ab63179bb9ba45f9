#include "platform/boxes/BoxWorld.h"

#include "platform/boxes/Sweep.h"
#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dz {
namespace {

void requireUsable(const Rect& rect) {
    if (rect.width > 0 && rect.height > 0 && std::isfinite(rect.right()) && std::isfinite(rect.bottom())) return;
    throw Failure(
        fmt::format("a collision box cannot be {} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y));
}

Rect placedAt(const Rect& rect, Vec2 corner) {
    return {corner.x, corner.y, rect.width, rect.height};
}

Rect sweptArea(const Rect& rect, Vec2 goal) {
    return {std::min(rect.x, goal.x), std::min(rect.y, goal.y), rect.width + std::abs(goal.x - rect.x),
            rect.height + std::abs(goal.y - rect.y)};
}

double squaredDistance(const Rect& a, const Rect& b) {
    const Vec2 between = a.centre() - b.centre();
    return between.x * between.x + between.y * between.y;
}

std::size_t indexOfCustom(Response name) {
    return static_cast<std::size_t>(name) - static_cast<std::size_t>(Response::FirstCustom);
}

} // namespace

// One move being resolved. All its state lives here, on the stack, so that moves can nest.
//
// The boxes near the sweep are asked about, swept and ranked together. While the mover keeps its line through a
// world that nothing has changed, the next contact is the next box of that ranking that the filter still takes, so a
// mover that crosses many boxes pays once for each. A slide, a touch or a bounce, or any box added, removed or moved,
// gathers the boxes anew.
class BoxWorld::Move {
public:
    Move(const BoxWorld& world, BoxId mover, Vec2 goal, MoveFilter filter,
         std::optional<std::span<BoxItem* const>> among)
        : world_(world), mover_(mover), filter_(filter), among_(among), start_(world.boxes_[mover.slot].rect),
          from_(start_), goal_(goal) {
        requireUsable(placedAt(start_, goal));
    }

    MoveResult resolve() {
        MoveResult result;
        while (const std::optional<Contact> contact = nextContact()) {
            result.contacts.push_back(*contact);
            const Response response = standardResponseTo(*contact);
            redirect(response, *contact);
            if (response == Response::Touch) break;
        }
        result.position = goal_;
        return result;
    }

private:
    // A box that the sweep meets, in the order of contacts: by time, corner after face, distance between centres, age.
    struct Candidate {
        double time;
        bool isCornerToCorner;
        double distance;
        BoxId id;
        Response response;

        auto rank() const { return std::tie(time, isCornerToCorner, distance, id.serial); }
    };

    Response ask(BoxId id) const { return filter_ ? filter_(*box(mover_).item, *box(id).item) : Response::Slide; }

    // Asks the filter about every box in the cells under the sweep that has not been met, oldest first, and only
    // then sweeps the boxes that it takes.
    void gather() {
        std::sort(met_.begin(), met_.end());
        const auto hasMet = [&](BoxId id) {
            return id.serial == mover_.serial || std::binary_search(met_.begin(), met_.end(), id.serial);
        };
        SmallVector<Candidate, 32> taken;
        const Rect area = sweptArea(from_, goal_);
        for (const BoxId id : among_ ? world_.boxesNear(area, *among_) : world_.boxesNear(area)) {
            if (hasMet(id) || !world_.isLive(id) || !world_.isLive(mover_)) continue;
            if (const Response response = ask(id); response != Response::Ignore)
                taken.push_back({.id = id, .response = response});
        }
        candidates_.clear();
        for (const Candidate& candidate : taken) {
            if (!world_.isLive(candidate.id) || !world_.isLive(mover_)) continue;
            const Rect& other = box(candidate.id).rect;
            const std::optional<Impact> impact = sweep(from_, step(), other);
            if (!impact) continue;
            candidates_.push_back({impact->time, impact->isCornerToCorner, squaredDistance(from_, other), candidate.id,
                                   candidate.response});
        }
        // Boxes stacked alike come ranked already, by age.
        const auto byRank = [](const Candidate& a, const Candidate& b) { return a.rank() < b.rank(); };
        if (!std::is_sorted(candidates_.begin(), candidates_.end(), byRank))
            std::sort(candidates_.begin(), candidates_.end(), byRank);
        next_ = 0;
        isFresh_ = true;
        mustGather_ = false;
        gatheredAt_ = world_.edits_;
    }

    std::optional<Contact> nextContact() {
        if (mustGather_ || world_.edits_ != gatheredAt_) gather();
        while (next_ < candidates_.size() && world_.isLive(mover_)) {
            Candidate& candidate = candidates_[next_++];
            if (!world_.isLive(candidate.id)) continue;
            // After a contact the filter is asked again about the box that comes next; what it turns away now
            // stays away until the boxes are gathered anew.
            if (!isFresh_) {
                candidate.response = ask(candidate.id);
                if (world_.edits_ != gatheredAt_) {
                    gather();
                    continue;
                }
                if (candidate.response == Response::Ignore) continue;
            }
            isFresh_ = false;
            met_.push_back(candidate.id.serial);
            const Box& other = box(candidate.id);
            const Impact impact = *sweep(from_, step(), other.rect);
            return Contact{box(mover_).item, other.item, candidate.response, impact.overlaps, impact.normal,
                           impact.touch,     from_,      other.rect};
        }
        return {};
    }

    Response standardResponseTo(const Contact& contact) const {
        if (contact.response < Response::FirstCustom) return contact.response;
        return world_.responses_.at(indexOfCustom(contact.response))(contact, start_);
    }

    void redirect(Response response, const Contact& contact) {
        if (response != Response::Touch && response != Response::Slide && response != Response::Bounce) return;
        if (response == Response::Touch || isStill(step())) {
            goal_ = contact.touch;
        } else {
            double Vec2::*const axis = contact.normal.x == 0 ? &Vec2::y : &Vec2::x;
            const double rebound = response == Response::Bounce ? contact.touch.*axis - goal_.*axis : 0;
            goal_.*axis = contact.touch.*axis + rebound;
        }
        from_ = placedAt(from_, contact.touch);
        mustGather_ = true;
    }

    Vec2 step() const { return goal_ - from_.topLeft(); }
    const Box& box(BoxId id) const { return world_.boxes_[id.slot]; }

    const BoxWorld& world_;
    BoxId mover_;
    MoveFilter filter_;
    std::optional<std::span<BoxItem* const>> among_;
    Rect start_;
    Rect from_;
    Vec2 goal_;
    SmallVector<std::uint64_t, 8> met_;
    SmallVector<Candidate, 16> candidates_;
    std::size_t next_ = 0;
    bool isFresh_ = false;
    bool mustGather_ = true;
    std::uint64_t gatheredAt_ = 0;
};

BoxItem::~BoxItem() {
    if (world_) world_->remove(*this);
}

BoxWorld::BoxWorld(double cellSize) : grid_(cellSize) {}

BoxWorld::~BoxWorld() {
    for (const Box& box : boxes_) {
        if (box.item) box.item->world_ = nullptr;
    }
}

void BoxWorld::addResponse(Response name, CustomResponse response) {
    if (name < Response::FirstCustom) throw std::logic_error("a standard response cannot be replaced");
    const std::size_t index = indexOfCustom(name);
    if (index >= responses_.size()) responses_.resize(index + 1);
    responses_[index] = std::move(response);
}

void BoxWorld::add(BoxItem& item, const Rect& rect) {
    if (item.world_) throw std::logic_error("the item has a box already");
    requireUsable(rect);
    // Memory may run out at each step, and then the world is as it was and the item has no box.
    if (freeSlots_.empty()) {
        boxes_.emplace_back();
        freeSlots_.push_back(static_cast<BoxSlot>(boxes_.size() - 1));
    }
    const BoxSlot slot = freeSlots_.back();
    grid_.insert(slot, rect);
    freeSlots_.pop_back();
    item.world_ = this;
    item.slot_ = slot;
    boxes_[slot] = {&item, rect, ++lastSerial_};
    ++edits_;
}

void BoxWorld::remove(BoxItem& item) {
    if (!has(item)) return;
    grid_.erase(item.slot_);
    boxes_[item.slot_] = {};
    freeSlots_.push_back(item.slot_);
    item.world_ = nullptr;
    ++edits_;
}

Rect BoxWorld::rectOf(const BoxItem& item) const {
    return boxes_[idOf(item).slot].rect;
}

void BoxWorld::update(BoxItem& item, const Rect& rect) {
    requireUsable(rect);
    place(idOf(item).slot, rect);
}

MoveResult BoxWorld::move(BoxItem& item, Vec2 goal, MoveFilter filter) {
    const BoxId id = idOf(item);
    const Rect start = boxes_[id.slot].rect;
    MoveResult result = Move(*this, id, goal, filter, {}).resolve();
    if (isLive(id)) place(id.slot, placedAt(start, result.position));
    return result;
}

MoveResult BoxWorld::move(BoxItem& item, Vec2 goal, MoveFilter filter, std::span<BoxItem* const> among) {
    const BoxId id = idOf(item);
    const Rect start = boxes_[id.slot].rect;
    MoveResult result = Move(*this, id, goal, filter, among).resolve();
    if (isLive(id)) place(id.slot, placedAt(start, result.position));
    return result;
}

MoveResult BoxWorld::check(BoxItem& item, Vec2 goal, MoveFilter filter) {
    return Move(*this, idOf(item), goal, filter, {}).resolve();
}

MoveResult BoxWorld::check(BoxItem& item, Vec2 goal, MoveFilter filter, std::span<BoxItem* const> among) {
    return Move(*this, idOf(item), goal, filter, among).resolve();
}

BoxItems BoxWorld::queryRect(const Rect& rect, QueryFilter filter) const {
    BoxItems found;
    for (const BoxId id : boxesNear(rect)) {
        if (overlap(rect, boxes_[id.slot].rect) && accepts(filter, id)) found.push_back(boxes_[id.slot].item);
    }
    return found;
}

bool BoxWorld::anyInRect(const Rect& rect, QueryFilter test) const {
    bool found = false;
    grid_.visit(rect, [&](BoxSlot slot) {
        const Box& box = boxes_[slot];
        found = overlap(rect, box.rect) && test(*box.item);
        return !found;
    });
    return found;
}

BoxItems BoxWorld::queryPoint(Vec2 point, QueryFilter filter) const {
    return queryRect({point.x, point.y, 0, 0}, filter);
}

BoxItems BoxWorld::querySegment(Vec2 from, Vec2 to, QueryFilter filter) const {
    struct Hit {
        double time;
        BoxId id;
    };
    const Rect point{from.x, from.y, 0, 0};
    SmallVector<Hit, 16> hits;
    for (const BoxId id : boxesNear(sweptArea(point, to))) {
        if (const auto impact = sweep(point, to - from, boxes_[id.slot].rect)) hits.push_back({impact->time, id});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return std::tie(a.time, a.id.serial) < std::tie(b.time, b.id.serial); });

    BoxItems found;
    for (const Hit& hit : hits) {
        if (accepts(filter, hit.id)) found.push_back(boxes_[hit.id.slot].item);
    }
    return found;
}

BoxWorld::BoxId BoxWorld::idOf(const BoxItem& item) const {
    if (!has(item)) throw std::logic_error("the item has no box in this world");
    return {boxes_[item.slot_].serial, item.slot_};
}

void BoxWorld::place(BoxSlot slot, const Rect& rect) {
    boxes_[slot].rect = rect;
    grid_.move(slot, rect);
    ++edits_;
}

BoxWorld::BoxIds BoxWorld::boxesNear(const Rect& area) const {
    BoxIds ids;
    grid_.visit(area, [&](BoxSlot slot) {
        ids.push_back({boxes_[slot].serial, slot});
        return true;
    });
    // Those of one cell come in order of age until one leaves it, so thousands stacked alike need no sorting.
    const auto byAge = [](BoxId a, BoxId b) { return a.serial < b.serial; };
    if (!std::is_sorted(ids.begin(), ids.end(), byAge)) std::sort(ids.begin(), ids.end(), byAge);
    return ids;
}

// Of those `among`, each that a visit of the grid would find, in the same order. They are few.
BoxWorld::BoxIds BoxWorld::boxesNear(const Rect& area, std::span<BoxItem* const> among) const {
    BoxIds ids;
    for (const BoxItem* item : among) {
        if (item == nullptr || !has(*item) || !grid_.meets(item->slot_, area)) continue;
        const BoxId id{boxes_[item->slot_].serial, item->slot_};
        if (std::none_of(ids.begin(), ids.end(), [&](BoxId seen) { return seen.serial == id.serial; }))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end(), [](BoxId a, BoxId b) { return a.serial < b.serial; });
    return ids;
}

// The filter itself may remove the box it is asked about.
bool BoxWorld::accepts(QueryFilter filter, BoxId id) const {
    return isLive(id) && (!filter || filter(*boxes_[id.slot].item)) && isLive(id);
}

} // namespace dz
