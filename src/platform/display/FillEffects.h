#pragma once

#include "platform/display/Image.h"
#include "platform/display/raster/BlockImage.h"
#include "platform/display/raster/Region.h"

#include <array>
#include <map>

namespace dz {

// Works fill effects into copies of frames, and keeps the copies that were used lately.
class FillEffects {
public:
    // The pixels of a frame to be worked, of those in its picture: all of them, or of a frame whose copy alone would
    // fill the cache, those that show, so that a frame far larger than the screen costs no more than the screen.
    static raster::PixelRect partToWork(raster::PixelRect whole, raster::PixelRect shown);
    // That part of the frame's pixels, with the effect worked as on the whole frame. Brightness takes in the tint, and
    // the others ignore it. Good until the next `trim`.
    const raster::BlockImage& apply(const ImageFrame& frame, const FillEffect& effect, Color tint,
                                    raster::PixelRect part);
    // Keeps the memory bounded. To be called between pictures.
    void trim();
    std::size_t heldBytes() const;

private:
    struct Key {
        std::array<const Texture*, 2> textures{};
        std::array<double, 24> numbers{};

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        // A texture shares one allocation with its counts, so these keep its address from being reused.
        std::array<std::weak_ptr<const Texture>, 2> textures;
        raster::BlockImage image;
    };

    static Key keyOf(const ImageFrame& frame, const FillEffect& effect, Color tint, raster::PixelRect part);

    std::map<Key, Entry> recent_;
    std::map<Key, Entry> older_;
    std::size_t recentBytes_ = 0;
};

} // namespace dz
