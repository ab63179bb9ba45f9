#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/PictureDecoder.h"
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
    // Has the pixels decoded by the decoder's threads; the first to ask for them waits for them. Damage that shows
    // without decoding is a Failure at once.
    void decodeWith(PictureDecoder& decoder) const;
    // Frees the pixels until they are asked for again. Only for a picture that has a file.
    void forgetPixels() const {
        pixels_.reset();
        decoding_.reset();
    }
    // Once a decoding under way is done.
    std::size_t decodedBytes() const;

private:
    ImageCodec* codec_ = nullptr;
    std::filesystem::path file_;
    Size size_;
    mutable std::optional<raster::BlockImage> pixels_;
    mutable std::shared_ptr<PictureDecoder::Job> decoding_;
};

} // namespace dz
