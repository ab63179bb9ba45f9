#pragma once

#include "platform/display/raster/Pixel.h"
#include "platform/display/raster/Region.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace dz {
struct Bitmap;
}

namespace dz::raster {

class BlockImage;

// One region of the target, covered with a picture times a colour, or with the colour alone.
struct Patch {
    Region region;
    Pixel color = kOpaqueWhite;
    const BlockImage* image = nullptr;
    PixelRect source;   // the part of the image that may be read
    Transform toSource; // from the target's coordinates to the image's
};

// The patches of one picture, back to front. They are gathered before any is drawn, so that whatever lies behind an
// opaque backdrop or curtain costs nothing.
class DrawList {
public:
    void clear() { patches_.clear(); }
    void add(Patch patch);
    // Leaves premultiplied pixels in the target.
    void render(Bitmap& target, Pixel ground);

private:
    // The last patch from which on the whole target is covered, if there is one.
    std::optional<std::size_t> findCover(int width, int height) const;

    std::vector<Patch> patches_;
    std::vector<Pixel> rowBuffer_;
};

} // namespace dz::raster
