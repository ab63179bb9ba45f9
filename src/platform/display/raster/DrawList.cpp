/*
 * Gathers the patches of one picture and draws them back to front. A patch without pixels or alpha
 * is dropped as it is added. Rendering first looks for the patch from which opaque, full-height
 * ones hide whatever lies behind, and rasterises from there on.
 */
#include "platform/display/raster/DrawList.h"

#include "platform/display/Bitmap.h"
#include "platform/display/raster/BlockImage.h"
#include "platform/display/raster/Rasterise.h"

#include <algorithm>

namespace dz::raster {
namespace {

bool isOpaqueFromTopToBottom(const Patch& patch, int height) {
    return patch.region.bounds().height() == height && patch.region.isRectangle() && alphaOf(patch.color) == kFull &&
           (!patch.image || patch.image->isOpaque());
}

// Sorted by left edge, the strips extend `reached` until a gap stops it: [0, 60) and [50, 100)
// reach 100, while [0, 40) and [50, 100) stay at 40.
bool coversAll(std::vector<Span>& strips, int width) {
    std::sort(strips.begin(), strips.end(), [](Span a, Span b) { return a.begin < b.begin; });
    int reached = 0;
    for (const Span strip : strips) {
        if (strip.begin <= reached) reached = std::max(reached, strip.end);
    }
    return reached >= width;
}

} // namespace

void DrawList::add(Patch patch) {
    if (!patch.region.isEmpty() && alphaOf(patch.color) > 0) patches_.push_back(std::move(patch));
}

void DrawList::render(Bitmap& target, Pixel ground) {
    const std::optional<std::size_t> cover = findCover(target.width, target.height);
    // With a cover the old pixels may stay: its opaque strips overwrite them by the end, even
    // where something translucent was blended over them first.
    if (!cover) std::fill(target.pixels.begin(), target.pixels.end(), ground);
    rowBuffer_.resize(static_cast<std::size_t>(target.width));
    for (std::size_t i = cover.value_or(0); i < patches_.size(); ++i)
        rasterise(patches_[i], target, rowBuffer_);
}

// A scrolling backdrop is several pictures side by side, so the strips they cover are added up.
std::optional<std::size_t> DrawList::findCover(int width, int height) const {
    std::vector<Span> strips;
    for (std::size_t i = patches_.size(); i-- > 0;) {
        if (!isOpaqueFromTopToBottom(patches_[i], height)) continue;
        strips.push_back(patches_[i].region.row(0));
        if (coversAll(strips, width)) return i;
    }
    return {};
}

} // namespace dz::raster
