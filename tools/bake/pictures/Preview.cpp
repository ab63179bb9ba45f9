/*
 * Lays out labelled, enlarged pictures in rows from left to right on one sheet. Each cell is built
 * at the origin, then moved to its place, and the area used so far tells where the next row
 * starts. The sheet itself is made last, once its size is known.
 */
#include "pictures/Preview.h"

#include "pictures/Effects.h"
#include "pictures/Lettering.h"

#include <algorithm>
#include <stdexcept>

namespace dz::bake {
namespace {

constexpr int kGap = 6;
constexpr int kLabelScale = 2;
constexpr int kLabelLineHeight = 6 * kLabelScale;
constexpr int kNarrowestCell = 64;
constexpr Pixel kPaper{0x20, 0x1e, 0x2c, 255};
constexpr Pixel kInk{0xd0, 0xd0, 0xdc, 255};

Canvas enlarged(const Canvas& canvas, int scale) {
    return transformed(canvas, {.scaleX = double(scale), .scaleY = double(scale)});
}

Canvas filled(Area area, Pixel colour) {
    Canvas canvas(area);
    area.each([&](int x, int y) { canvas.set(x, y, colour); });
    return canvas;
}

Canvas labelledCell(std::string_view name, const Canvas& picture, const PreviewOptions& options) {
    const Area box{0, 0, picture.area().width * options.scale, picture.area().height * options.scale};
    Canvas cell = filled(box, options.background);
    cell.draw(enlarged(picture, options.scale), 0, 0);
    // A narrow picture still gets as many letters a line as fit in 64 pixels. The loop below
    // advances by this number, so it must not be zero.
    const std::size_t perLine = std::max(box.width, kNarrowestCell) / (kLetterAdvance * kLabelScale);
    int y = box.height + kLabelScale;
    for (std::size_t start = 0; start < name.size(); start += perLine, y += kLabelLineHeight) {
        cell.draw(enlarged(lettering(name.substr(start, perLine), kInk), kLabelScale), 0, y);
    }
    // Labels may reach beyond the box, so the cell's size is taken from what is visible.
    return cell.cropped(cell.visibleArea());
}

bool isChosen(const std::string& name, const std::vector<std::string>& prefixes) {
    return prefixes.empty() ||
           std::any_of(prefixes.begin(), prefixes.end(), [&](const auto& prefix) { return name.starts_with(prefix); });
}

} // namespace

Canvas contactSheet(const Artwork& artwork, const PreviewOptions& options) {
    std::vector<Canvas> cells;
    Area used;
    int x = kGap;
    int y = kGap;
    for (const auto* drawings : {&artwork.frames, &artwork.pictures}) {
        for (const auto& [path, frame] : *drawings) {
            // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the
            // whole path.
            const std::string name = path.substr(path.rfind('/') + 1);
            if (!isChosen(name, options.prefixes)) continue;
            Canvas& cell = cells.emplace_back(labelledCell(name, frame.canvas, options));
            // The first cell of a row never wraps, so one wider than the sheet gets a row to
            // itself.
            if (x > kGap && x + cell.area().width > options.width) {
                x = kGap;
                // The lowest edge of all cells so far, so a tall cell anywhere in the row pushes
                // the next row down.
                y = used.bottom() + kGap;
            }
            cell.move(x, y);
            x = cell.area().right() + kGap;
            used = used.joined(cell.area());
        }
    }
    if (cells.empty()) throw std::runtime_error("there is nothing to show");
    Canvas sheet = filled(used.grown(kGap), kPaper);
    // The cells already carry their positions, hence no offset.
    for (const Canvas& cell : cells)
        sheet.draw(cell, 0, 0);
    return sheet;
}

} // namespace dz::bake
