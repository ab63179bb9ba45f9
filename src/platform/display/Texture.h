#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/raster/BlockImage.h"
#include "platform/display/raster/Region.h"

#include <filesystem>
#include <optional>

namespace dz {

class ImageCodec;
struct Bitmap;

// One picture, decoded when its pixels are first asked for.
class Texture {
public:
    // `size` is in content units; the file may have more pixels than that.
    Texture(ImageCodec& codec, std::filesystem::path file, Size size);
    explicit Texture(const Bitmap& bitmap);

    Size size() const { return size_; }
    // A damaged file is a Failure.
    const raster::BlockImage& pixels() const;
    // The pixels that a rectangle in content units stands for.
    raster::PixelRect pixelsUnder(Rect area) const;
    // Frees the pixels until they are asked for again. Only for a picture that has a file.
    void forgetPixels() const { pixels_.reset(); }
    std::size_t decodedBytes() const { return pixels_ ? pixels_->byteCount() : 0; }

private:
    ImageCodec* codec_ = nullptr;
    std::filesystem::path file_;
    Size size_;
    mutable std::optional<raster::BlockImage> pixels_;
};

} // namespace dz
