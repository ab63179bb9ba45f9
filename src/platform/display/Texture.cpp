#include "platform/display/Texture.h"

#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"

#include <utility>

namespace dz {

Texture::Texture(ImageCodec& codec, std::filesystem::path file, Size size, std::shared_ptr<PictureDamage> damage,
                 std::string bytes)
    : codec_(&codec), file_(std::move(file)), size_(size), damage_(std::move(damage)), bytes_(std::move(bytes)) {}

// Without a codec, checking and decoding return at once, and no fault can arise that would need
// `damage_`.
Texture::Texture(const Bitmap& bitmap)
    : size_{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}, pixels_(bitmap) {}

const raster::BlockImage& Texture::pixels() const {
    if (pixels_) {
        tellDamage();
        return *pixels_;
    }
    try {
        // The job is let go of before its result is taken, so a failed one is not asked twice.
        if (const std::shared_ptr<PictureDecoder::Job> job = std::exchange(decoding_, {})) {
            pixels_.emplace(PictureDecoder::take(*job));
        } else {
            pixels_.emplace(codec_->loadBlocks(file_, takeBytes()));
        }
    } catch (const Failure& failure) {
        // This fills `pixels_`, so the return below holds on this path too.
        takeFault(failure.what());
    }
    return *pixels_;
}

void Texture::tellDamage() const {
    if (fault_) damage_->latest = fault_;
}

void Texture::decodeWith(PictureDecoder& decoder) const {
    // Comes before the test below, since damage found here sets `pixels_` and leaves nothing to
    // decode.
    checkIntact(true);
    if (pixels_ || decoding_ || !codec_) return;
    try {
        decoding_ = decoder.decode(file_, takeBytes());
    } catch (const Failure& failure) {
        takeFault(failure.what());
    }
}

void Texture::checkIntact(bool keepsBytes) const {
    // Once intact, always: the file is not read again for that.
    if (!isIntact_) check(&ImageCodec::checkIntact, keepsBytes);
}

void Texture::checkDecodes() const {
    check(&ImageCodec::checkDecodes, false);
}

void Texture::check(void (ImageCodec::*checking)(const std::filesystem::path&, std::string_view),
                    bool keepsBytes) const {
    if (pixels_ || decoding_ || !codec_) return;
    try {
        if (!bytes_) bytes_ = readPictureFile(file_);
        (codec_->*checking)(file_, *bytes_);
        // Set by the full check as well, which spares a later `checkIntact`.
        isIntact_ = true;
    } catch (const Failure& failure) {
        takeFault(failure.what());
    }
    if (!keepsBytes) bytes_.reset();
}

std::string Texture::takeBytes() const {
    if (!bytes_) return readPictureFile(file_);
    std::string bytes = std::move(*bytes_);
    // A moved-from string would still count as held, and the next call would not read the file.
    bytes_.reset();
    return bytes;
}

void Texture::takeFailedDecoding() const {
    // Asking for the pixels rethrows the job's Failure, which becomes the fault here.
    if (decoding_ && PictureDecoder::hasFailed(*decoding_)) pixels();
}

// In the place of the pixels, one clear pixel stretched over the whole.
void Texture::takeFault(const std::string& problem) const {
    // While this is set, `forgetPixels` keeps the clear pixel, so the file is not decoded and
    // reported again.
    fault_ = problem;
    damage_->latest = problem;
    damage_->report(problem);
    static constexpr std::uint32_t kClear = 0;
    pixels_.emplace(1, 1, [](int) { return &kClear; });
}

std::size_t Texture::decodedBytes() const {
    // Waits for the job. A picture not yet decoded counts as 0.
    if (decoding_) pixels();
    return pixels_ ? pixels_->byteCount() : 0;
}

raster::PixelRect Texture::pixelsUnder(Rect area) const {
    const raster::BlockImage& image = pixels();
    // An image 200 pixels wide shown as 100 units has 2 pixels to the unit, so units 10 to 30 are
    // pixels 20 to 60.
    const double across = image.width() / size_.width;
    const double down = image.height() / size_.height;
    return raster::PixelRect::covering({area.x * across, area.y * down, area.width * across, area.height * down})
        .overlap({0, 0, image.width(), image.height()});
}

} // namespace dz
