/*
 * Crops each frame to its stored area, gives equal pictures a common slot, arranges the slots and
 * draws them into one sheet, then writes an index line for each frame. Frames refer to slots by
 * number, so arranging may change a slot's place but must leave the order of the vector alone.
 */
#include "pictures/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace dz::bake {
namespace {

constexpr int kMargin = 1;
constexpr int kGap = 2;

// One stored picture, which may serve several frames.
struct Slot {
    Canvas picture;
    Area place;
};

Area storedArea(const Frame& frame, const AtlasOptions& options) {
    if (!frame.trim && !options.trim) return frame.canvas.area();
    const Area visible = frame.canvas.visibleArea();
    // A frame with nothing visible still keeps one clear pixel, so that it has a place and an
    // index line.
    return visible.empty() ? Area{0, 0, 1, 1} : visible;
}

void arrangeInGrid(std::vector<Slot>& slots, int columns) {
    // Places still start at (0, 0) here, so joining them gives the greatest width and height. With
    // cells of 16 x 16 and 4 columns, slot 5 goes to column 1 of row 1, at (19, 19).
    Area cell;
    for (const Slot& slot : slots)
        cell = cell.joined(slot.place);
    for (int i = 0; i < int(slots.size()); ++i) {
        slots[i].place.x = kMargin + i % columns * (cell.width + kGap);
        slots[i].place.y = kMargin + i / columns * (cell.height + kGap);
    }
}

// Rows of pictures, tallest first, in a sheet that is roughly square.
void arrangeInShelves(std::vector<Slot>& slots) {
    std::vector<Area*> places;
    double surface = 0;
    int width = 0;
    for (Slot& slot : slots) {
        places.push_back(&slot.place);
        surface += (slot.place.width + kGap) * (slot.place.height + kGap);
        width = std::max(width, slot.place.width);
    }
    // The width is at least that of the widest picture, so each one fits on an empty shelf. Four
    // pictures of 16 x 16 take a surface of 1296, which gives a width of 39 and two pictures to a
    // shelf.
    width = std::max(width, int(std::sqrt(surface) * 1.1));
    // Pointers are sorted instead of slots, which keeps the slot numbers valid. The stable sort
    // leaves pictures of equal height in their earlier order, so the same frames give the same
    // sheet.
    std::stable_sort(places.begin(), places.end(), [](const Area* a, const Area* b) { return a->height > b->height; });
    int x = kMargin;
    int y = kMargin;
    int nextShelf = kMargin;
    for (Area* place : places) {
        if (x + place->width > kMargin + width) {
            x = kMargin;
            y = nextShelf;
        }
        place->x = x;
        place->y = y;
        x = place->right() + kGap;
        nextShelf = std::max(nextShelf, place->bottom() + kGap);
    }
}

std::string indexLine(const std::string& name, Area place, Area stored, Area box) {
    const std::string word = name.find(' ') == name.npos ? name : '"' + name + '"';
    // The offset and the box size are added only when the stored area differs from the box. A 32 x
    // 32 frame stored as 10 x 12 pixels from (5, 6) and placed at (1, 1) ends in "1 1 10 12 5 6 32
    // 32".
    const std::string source =
        stored == box ? "" : fmt::format(" {} {} {} {}", stored.x, stored.y, box.width, box.height);
    return fmt::format("frame {} {} {} {} {}{}\n", word, place.x, place.y, place.width, place.height, source);
}

} // namespace

PackedAtlas packAtlas(const std::map<std::string, Frame>& frames, const AtlasOptions& options) {
    std::vector<Slot> slots;
    std::map<std::string, std::size_t> slotOfPicture;
    std::map<std::string, std::size_t> slotOfName;
    for (const auto& [name, frame] : frames) {
        const Area stored = storedArea(frame, options);
        Canvas picture = frame.canvas.cropped(stored);
        // The picture moves to the origin, so that drawing it at its place later puts it exactly
        // on its slot.
        picture.move(-stored.x, -stored.y);
        // The width is part of the identity because pictures of 2 x 8 and 4 x 4 pixels can have
        // the same 64 bytes.
        const auto bytes = picture.bytes();
        // In a grid a frame's place follows from its number, so there even equal pictures each get a cell.
        const std::string identity =
            options.columns > 0 ? name : std::to_string(stored.width) + ':' + std::string(bytes.begin(), bytes.end());
        // emplace leaves an existing entry alone, so a repeated picture yields the number of the
        // slot that was made first.
        const auto [found, added] = slotOfPicture.emplace(identity, slots.size());
        if (added) slots.push_back({picture, picture.area()});
        slotOfName[name] = found->second;
    }
    if (options.columns > 0) {
        arrangeInGrid(slots, options.columns);
    } else {
        arrangeInShelves(slots);
    }

    // Starting from the bare margins gives a sheet of 2 x 2 even without frames. Growing each
    // place by the margin leaves the clear edge on the right and at the bottom.
    Area sheet{0, 0, 2 * kMargin, 2 * kMargin};
    for (const Slot& slot : slots)
        sheet = sheet.joined(slot.place.grown(kMargin));
    const std::string fileName = std::filesystem::path(options.image).filename().string();
    PackedAtlas packed{Canvas(sheet), fmt::format("sheet {} {} {}\n", fileName, sheet.width, sheet.height)};
    for (const Slot& slot : slots)
        packed.image.draw(slot.picture, slot.place.x, slot.place.y);
    for (const auto& [name, frame] : frames) {
        packed.index += indexLine(name, slots[slotOfName[name]].place, storedArea(frame, options), frame.canvas.area());
    }
    return packed;
}

} // namespace dz::bake
