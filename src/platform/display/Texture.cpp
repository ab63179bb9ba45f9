#include "platform/display/Texture.h"

#include "platform/display/Bitmap.h"

#include <utility>

namespace dz {

Texture::Texture(ImageCodec& codec, std::filesystem::path file, Size size)
    : codec_(&codec), file_(std::move(file)), size_(size) {}

Texture::Texture(const Bitmap& bitmap)
    : size_{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}, pixels_(bitmap) {}

const raster::BlockImage& Texture::pixels() const {
    if (pixels_) return *pixels_;
    if (const std::shared_ptr<PictureDecoder::Job> job = std::exchange(decoding_, {})) {
        pixels_.emplace(PictureDecoder::take(*job));
    } else {
        pixels_.emplace(codec_->loadBlocks(file_));
    }
    return *pixels_;
}

void Texture::decodeWith(PictureDecoder& decoder) const {
    if (pixels_ || decoding_ || !codec_) return;
    codec_->checkIntact(file_);
    decoding_ = decoder.decode(file_);
}

std::size_t Texture::decodedBytes() const {
    if (decoding_) pixels();
    return pixels_ ? pixels_->byteCount() : 0;
}

raster::PixelRect Texture::pixelsUnder(Rect area) const {
    const raster::BlockImage& image = pixels();
    const double across = image.width() / size_.width;
    const double down = image.height() / size_.height;
    return raster::PixelRect::covering({area.x * across, area.y * down, area.width * across, area.height * down})
        .overlap({0, 0, image.width(), image.height()});
}

} // namespace dz
