#include "platform/display/Texture.h"

#include "platform/display/Bitmap.h"

namespace dz {

Texture::Texture(ImageCodec& codec, std::filesystem::path file, Size size)
    : codec_(&codec), file_(std::move(file)), size_(size) {}

Texture::Texture(const Bitmap& bitmap)
    : size_{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}, pixels_(bitmap) {}

const raster::BlockImage& Texture::pixels() const {
    if (!pixels_) pixels_.emplace(codec_->load(file_));
    return *pixels_;
}

} // namespace dz
