#include "platform/display/raster/BlockImage.h"

#include "platform/display/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace dz::raster {
namespace {

using BlockPixels = std::array<Pixel, BlockImage::kBlockWidth>;

constexpr std::size_t kMostRemembered = 1U << 14U;

// A row's last block is filled up with its last pixel, so that it can still count as opaque.
BlockPixels readBlock(const std::uint32_t* row, int x, int width) {
    BlockPixels pixels;
    for (Pixel& pixel : pixels)
        pixel = premultiplied(row[std::min(x++, width - 1)]);
    return pixels;
}

std::size_t hashOf(const BlockPixels& pixels) {
    std::uint64_t hash = 0;
    for (const Pixel pixel : pixels)
        hash = std::rotl(hash, 7) + pixel;
    return (hash ^ (hash >> 29U)) * 0x9E3779B97F4A7C15U >> 40U;
}

// The stored pixels, gathered in pieces and joined once at the end, so that they never stand twice in memory as those
// of a growing vector would.
class Store {
public:
    Store() { append(BlockPixels{}); }

    const Pixel* pixelsOf(BlockImage::Block block) const {
        const std::size_t start = block & ~BlockImage::kOpaqueFlag;
        return pieces_[start / kPiece].data() + start % kPiece;
    }

    BlockImage::Block append(const BlockPixels& pixels) {
        if (size_ % kPiece == 0) pieces_.emplace_back().reserve(kPiece);
        pieces_.back().insert(pieces_.back().end(), pixels.begin(), pixels.end());
        const auto start = static_cast<BlockImage::Block>(std::exchange(size_, size_ + pixels.size()));
        const bool isOpaque =
            std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return alphaOf(pixel) == kFull; });
        return isOpaque ? start | BlockImage::kOpaqueFlag : start;
    }

    std::vector<Pixel> joined() && {
        std::vector<Pixel> all;
        all.reserve(size_);
        for (std::vector<Pixel>& piece : pieces_) {
            all.insert(all.end(), piece.begin(), piece.end());
            piece = {};
        }
        return all;
    }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 15U; // whole blocks

    std::vector<std::vector<Pixel>> pieces_;
    std::size_t size_ = 0;
};

} // namespace

BlockImage::BlockImage(const Bitmap& bitmap)
    : BlockImage(bitmap.width, bitmap.height,
                 [&](int y) { return bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width; }) {}

BlockImage::BlockImage(int width, int height, RowSource rows)
    : width_(width), height_(height), blocksPerRow_(static_cast<std::size_t>((width + kBlockWidth - 1) / kBlockWidth)) {
    blocks_.reserve(blocksPerRow_ * static_cast<std::size_t>(height_));
    // The latest block seen with each hash. A clash only costs a second copy.
    std::vector<Block> seen(std::min(std::bit_ceil(blocks_.capacity()), kMostRemembered), kClearBlock);
    Store store;

    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* source = rows(y);
        for (int x = 0; x < width_; x += kBlockWidth) {
            const BlockPixels pixels = readBlock(source, x, width_);
            Block block = kClearBlock;
            if (pixels != BlockPixels{}) {
                Block& known = seen[hashOf(pixels) & (seen.size() - 1)];
                if (!std::equal(pixels.begin(), pixels.end(), store.pixelsOf(known))) known = store.append(pixels);
                block = known;
            }
            isOpaque_ = isOpaque_ && (block & kOpaqueFlag) != 0;
            blocks_.push_back(block);
        }
    }
    pixels_ = std::move(store).joined();
}

} // namespace dz::raster
