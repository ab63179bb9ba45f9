#pragma once

#include "platform/display/Image.h"
#include "platform/display/raster/BlockImage.h"

#include <array>
#include <map>

namespace dz {

// Works fill effects into copies of frames, and keeps the copies that were used lately.
class FillEffects {
public:
    // The frame's pixels alone, with the effect. Brightness takes in the tint, and the others ignore it.
    // Good until the next `trim`.
    const raster::BlockImage& apply(const ImageFrame& frame, const FillEffect& effect, Color tint);
    // Keeps the memory bounded. To be called between pictures.
    void trim();

private:
    struct Key {
        std::array<const Texture*, 2> textures{};
        std::array<double, 20> numbers{};

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        // A texture shares one allocation with its counts, so these keep its address from being reused.
        std::array<std::weak_ptr<const Texture>, 2> textures;
        raster::BlockImage image;
    };

    static Key keyOf(const ImageFrame& frame, const FillEffect& effect, Color tint);

    std::map<Key, Entry> recent_;
    std::map<Key, Entry> older_;
    std::size_t recentBytes_ = 0;
};

} // namespace dz
