#pragma once

#include "platform/core/FunctionRef.h"
#include "platform/display/raster/Pixel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dz {
struct Bitmap;
}

namespace dz::raster {

// A decoded picture, kept as short horizontal blocks of pixels. Each block is known to be clear, opaque or mixed, so
// drawing can skip, copy or blend it whole; and equal blocks are mostly stored once, so the empty parts of an atlas and
// the flat parts of a backdrop take next to no memory.
class BlockImage {
public:
    static constexpr int kBlockWidth = 8;

    // Where a block's pixels start, with the flag below in the lowest bit.
    using Block = std::uint32_t;
    static constexpr Block kClearBlock = 0;
    static constexpr Block kOpaqueFlag = 1;

    // Rows of 0xAARRGGBB pixels with straight alpha, asked for from the top. A row needs to stay good only until the
    // next is asked for, so a decoder need not hold the whole picture twice.
    using RowSource = FunctionRef<const std::uint32_t*(int y)>;

    BlockImage(int width, int height, RowSource rows);
    explicit BlockImage(const Bitmap& bitmap);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpaque() const { return isOpaque_; }
    std::size_t byteCount() const { return blocks_.size() * sizeof(Block) + pixels_.size() * sizeof(Pixel); }

    const Block* row(int y) const { return blocks_.data() + static_cast<std::size_t>(y) * blocksPerRow_; }
    const Pixel* pixelsOf(Block block) const { return pixels_.data() + (block & ~kOpaqueFlag); }
    Pixel at(int x, int y) const {
        const auto column = static_cast<unsigned>(x);
        return pixelsOf(row(y)[column / kBlockWidth])[column % kBlockWidth];
    }

private:
    int width_;
    int height_;
    std::size_t blocksPerRow_;
    bool isOpaque_ = true;
    std::vector<Block> blocks_;
    std::vector<Pixel> pixels_;
};

} // namespace dz::raster
