#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/raster/BlockImage.h"
#include "platform/display/raster/Region.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class ImageCodec;
struct Bitmap;

// What the pictures from files share: where to tell of a damaged file, and the damage of the latest damaged picture
// whose pixels were asked for.
struct PictureDamage {
    std::function<void(const std::string& problem)> report;
    std::optional<std::string> latest;
};

// One picture, decoded when its pixels are first asked for.
class Texture {
public:
    // `size` is in content units; the file may have more pixels than that. `bytes` are what the file holds, as its
    // maker read it, so that it need not be read again to be checked or decoded.
    Texture(ImageCodec& codec, std::filesystem::path file, Size size, std::shared_ptr<PictureDamage> damage,
            std::string bytes);
    explicit Texture(const Bitmap& bitmap);

    Size size() const { return size_; }
    // A damaged file is reported once and then shows nothing. Each time its pixels are asked for, it is the latest
    // damage.
    const raster::BlockImage& pixels() const;
    // Makes a damaged picture the latest damage again, as if its pixels were asked for.
    void tellDamage() const;
    // The pixels that a rectangle in content units stands for.
    raster::PixelRect pixelsUnder(Rect area) const;
    // Has the pixels decoded by the decoder's threads; the first to ask for them waits for them. Damage that shows
    // without decoding is found at once.
    void decodeWith(PictureDecoder& decoder) const;
    // Finds the damage that shows without decoding, as `decodeWith` does, for a run that decodes later. What the file
    // holds is kept for that only if `keepsBytes`; else it is read again when it is decoded.
    void checkIntact(bool keepsBytes = false) const;
    // Finds all the damage that decoding would, for a run that decodes only what it draws, and keeps no pixels.
    void checkDecodes() const;
    // Takes the fault of a picture whose decoding on the decoder's threads has failed, as asking for its pixels would.
    void takeFailedDecoding() const;
    // Frees the pixels until they are asked for again. Only for a picture that has a file.
    void forgetPixels() const {
        if (fault_) return;
        pixels_.reset();
        decoding_.reset();
        bytes_.reset();
    }
    // Once a decoding under way is done.
    std::size_t decodedBytes() const;

private:
    void check(void (ImageCodec::*checking)(const std::filesystem::path&, std::string_view), bool keepsBytes) const;
    // What the file holds, read again if it was let go of.
    std::string takeBytes() const;
    void takeFault(const std::string& problem) const;

    ImageCodec* codec_ = nullptr;
    std::filesystem::path file_;
    Size size_;
    std::shared_ptr<PictureDamage> damage_;
    mutable std::optional<std::string> fault_;
    mutable std::optional<std::string> bytes_;
    mutable bool isIntact_ = false;
    mutable std::optional<raster::BlockImage> pixels_;
    mutable std::shared_ptr<PictureDecoder::Job> decoding_;
};

} // namespace dz
