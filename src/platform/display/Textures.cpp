/*
 * Loads pictures into a cache of shared textures and hands them out as frames, which keep their
 * texture alive. A load measures the file, may swap in the variant for the screen, then starts a
 * decoding or a check as the settings ask. Damage found by the textures gathers in one shared
 * record, which `takeDamage` empties. The functions at the end cut frames into parts that share
 * the same texture.
 */
#include "platform/display/Textures.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Texture.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dz {
namespace {

std::optional<Size> readPngSize(std::string_view bytes) {
    // Both sizes must be there: two numbers of four bytes each, right after the opening.
    if (bytes.size() < kPngOpening.size() + 8 || !bytes.starts_with(kPngOpening)) return {};
    const auto wordAt = [&](std::size_t start) {
        // The high byte comes first: 0, 0, 1, 44 make 300. A double holds any four-byte number
        // exactly.
        double word = 0;
        for (std::size_t i = start; i < start + 4; ++i)
            word = word * 256 + static_cast<unsigned char>(bytes[i]);
        return word;
    };
    return Size{wordAt(kPngOpening.size()), wordAt(kPngOpening.size() + 4)};
}

// From the header; what has none is decoded, or refused by the codec.
Size measure(ImageCodec& codec, const std::filesystem::path& file, std::string_view bytes) {
    if (const std::optional<Size> size = readPngSize(bytes)) return *size;
    const Bitmap bitmap = codec.load(file);
    return {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

std::string withSuffix(std::string_view path, std::string_view suffix) {
    std::string variant(path);
    return variant.insert(path.size() - std::filesystem::path(path).extension().native().size(), suffix);
}

ImageFrame wholeFrame(std::shared_ptr<const Texture> texture) {
    // Read first, since the texture is moved away before the rest of the frame is filled in.
    const Size size = texture->size();
    return {std::move(texture), {0, 0, size.width, size.height}, {}, size};
}

} // namespace

// Two threads beside the game's own, which joins in when it first draws.
constexpr int kDecodingThreads = 2;

struct Textures::State {
    const Files& files;
    ImageCodec& codec;
    // Shared with each texture from a file, as frames may keep textures after this state is gone.
    std::shared_ptr<PictureDamage> damage;
    // Empty until decoding on load is first switched on, then kept.
    std::unique_ptr<PictureDecoder> decoder;
    // Keyed by the plain path, without the suffix, so a new suffix does not replace what is
    // already loaded.
    std::map<std::pair<Folder, std::string>, std::shared_ptr<const Texture>> loaded;
    std::string imageSuffix;
    bool decodesOnLoad = false;
    bool checksOnLoad = false;
    bool isReleaseDue = false;

    const Texture* find(std::string_view resourcePath) const {
        const auto found = loaded.find({Folder::Resource, std::string(resourcePath)});
        return found == loaded.end() ? nullptr : found->second.get();
    }

    // The picture that is drawn: the variant with the screen's image suffix where there is one, else the plain file.
    // The plain file gives the size, the variant the pixels. Either is refused from its header before any pixels are
    // read, and each is read once.
    struct Drawn {
        std::filesystem::path file;
        Size size;
        std::string bytes;
    };
    Drawn measured(Folder folder, std::string_view path) const {
        if (!files.exists(folder, path)) throw Failure(fmt::format("The picture \"{}\" is missing", path));
        Drawn drawn{files.locate(folder, path), {}, {}};
        drawn.bytes = readPictureFile(drawn.file);
        drawn.size = measure(codec, drawn.file, drawn.bytes);
        refuseUndrawable(drawn.file, drawn.size.width, drawn.size.height);
        const std::string variant = withSuffix(path, imageSuffix);
        // With no suffix the variant would be the plain file itself, read a second time for
        // nothing.
        if (imageSuffix.empty() || !files.exists(folder, variant)) return drawn;
        // The size stays the plain file's: a plain 100 by 50 with a variant of 200 by 100 is laid
        // out as 100 by 50 and drawn from the larger.
        drawn.file = files.locate(folder, variant);
        drawn.bytes = readPictureFile(drawn.file);
        const Size pixels = measure(codec, drawn.file, drawn.bytes);
        refuseUndrawable(drawn.file, pixels.width, pixels.height);
        return drawn;
    }

    // Damage that shows without decoding is found as the picture loads, however it is to be decoded.
    std::shared_ptr<const Texture> open(Folder folder, std::string_view path, bool decodesNow) const {
        Drawn drawn = measured(folder, path);
        auto texture =
            std::make_shared<const Texture>(codec, std::move(drawn.file), drawn.size, damage, std::move(drawn.bytes));
        if (decodesOnLoad && decodesNow) {
            texture->decodeWith(*decoder);
        } else if (checksOnLoad) {
            texture->checkDecodes();
        } else {
            // Where pictures decode on load, this one was only put off, so its bytes are kept for
            // `decodeAhead` or the first draw.
            texture->checkIntact(decodesOnLoad);
        }
        return texture;
    }

    ImageFrame load(Folder folder, std::string_view path, bool decodesNow) {
        std::pair key{folder, std::string(path)};
        auto found = loaded.find(key);
        if (found == loaded.end()) {
            // `open` runs before anything is added, so a Failure leaves the cache as it was and
            // the next load tries again.
            found = loaded.emplace(std::move(key), open(folder, path, decodesNow)).first;
        } else {
            // A picture already loaded is not decoded here, whatever `decodesNow` says.
            found->second->tellDamage();
        }
        return wholeFrame(found->second);
    }
};

// The log is held by reference, also by textures that outlive this object, so it must outlive them
// all.
Textures::Textures(const Files& files, ImageCodec& codec, const Log& log)
    : state_(std::make_unique<State>(State{
          files, codec, std::make_shared<PictureDamage>(PictureDamage{.report = [&log](const std::string& problem) {
              // The problem is passed as an argument, so braces in a file name are not taken for
              // placeholders.
              log.report("{}", problem);
          }})})) {}

// Defined here, where `State` is complete, as the unique pointer needs to delete it.
Textures::~Textures() = default;

ImageFrame Textures::load(std::string_view resourcePath) {
    return load(Folder::Resource, resourcePath);
}

ImageFrame Textures::load(Folder folder, std::string_view path) {
    return state_->load(folder, path, true);
}

ImageFrame Textures::loadUndecoded(std::string_view resourcePath) {
    return state_->load(Folder::Resource, resourcePath, false);
}

void Textures::check(std::string_view resourcePath) const {
    state_->measured(Folder::Resource, resourcePath);
}

void Textures::releaseUnused() {
    // A count of 1 is the cache's own hold. A frame still in use makes it at least 2.
    std::erase_if(state_->loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Textures::releaseUnusedSoon() {
    state_->isReleaseDue = true;
}

void Textures::endFrame() {
    // The request is cleared as it is read, so several in one frame cost one sweep.
    if (std::exchange(state_->isReleaseDue, false)) releaseUnused();
}

void Textures::setDecodesOnLoad(bool decodesOnLoad) {
    state_->decodesOnLoad = decodesOnLoad;
    // Switching off keeps the threads, and switching on again reuses them. Pictures already loaded
    // are not queued by this.
    if (decodesOnLoad && !state_->decoder)
        state_->decoder = std::make_unique<PictureDecoder>(state_->codec, kDecodingThreads);
}

void Textures::setChecksOnLoad(bool checksOnLoad) {
    state_->checksOnLoad = checksOnLoad;
}

void Textures::forgetPixels(std::string_view resourcePath) {
    if (const Texture* texture = state_->find(resourcePath)) texture->forgetPixels();
}

void Textures::decodeAhead(std::string_view resourcePath) {
    // Without decoding on load this does nothing, and the picture waits for its first draw.
    if (const Texture* texture = state_->find(resourcePath); texture && state_->decodesOnLoad) {
        texture->decodeWith(*state_->decoder);
    }
}

void Textures::tellDamage(std::string_view resourcePath) {
    if (const Texture* texture = state_->find(resourcePath)) texture->tellDamage();
}

void Textures::setImageSuffix(std::string_view suffix) {
    // Only later loads look for the new suffix.
    state_->imageSuffix = suffix;
}

std::size_t Textures::decodedBytes() const {
    std::size_t bytes = 0;
    // May block, as each texture waits for its own job.
    for (const auto& [key, texture] : state_->loaded)
        bytes += texture->decodedBytes();
    return bytes;
}

std::optional<std::string> Textures::takeDamage() {
    // The cache is walked only after a job has failed. This must precede the exchange below, since
    // it is what writes those failures into the record; of several, the last in key order remains.
    if (state_->decoder && state_->decoder->takeFailures()) {
        for (const auto& [key, texture] : state_->loaded)
            texture->takeFailedDecoding();
    }
    return std::exchange(state_->damage->latest, {});
}

void Textures::noteDamage(std::string problem) {
    state_->damage->latest = std::move(problem);
}

ImageFrame frameOf(const Bitmap& bitmap) {
    // Not put in the cache, so the picture lives as long as the frames that share it.
    return wholeFrame(std::make_shared<const Texture>(bitmap));
}

ImageFrame cutFrame(const ImageFrame& picture, Rect source) {
    // What was trimmed from the picture, or lies beyond it, is trimmed from the part.
    const Rect wanted = source.movedBy(picture.source.topLeft() - picture.offset);
    // Say 5 units were trimmed at the left and the source spans 10 to 60. A part from 0 to 20 then
    // wants 5 to 25, of which 10 to 25 is present: 15 wide, with an offset of 5 and a size still
    // 20 wide.
    const double left = std::max(wanted.x, picture.source.x);
    const double top = std::max(wanted.y, picture.source.y);
    // A part wholly outside would come out negative, and is made empty instead.
    const Rect present{left, top, std::max(0.0, std::min(wanted.right(), picture.source.right()) - left),
                       std::max(0.0, std::min(wanted.bottom(), picture.source.bottom()) - top)};
    return {picture.texture, present, present.topLeft() - wanted.topLeft(), source.size()};
}

std::vector<ImageFrame> cutGrid(const ImageFrame& picture, GridOptions grid) {
    std::vector<ImageFrame> cells;
    // A cell of no size with no spacing would never move the loops on. Bad options give no cells.
    if (grid.frameWidth <= 0 || grid.frameHeight <= 0 || grid.margin < 0 || grid.spacing < 0) return cells;
    const double width = grid.frameWidth;
    const double height = grid.frameHeight;
    // Only whole cells count, and the far edge needs no margin: width 100 with cells of 32, margin
    // 2 and spacing 2 has columns at 2 and 36, as one at 70 would end at 102.
    for (double y = grid.margin; y + height <= picture.size.height; y += height + grid.spacing) {
        for (double x = grid.margin; x + width <= picture.size.width; x += width + grid.spacing)
            cells.push_back(cutFrame(picture, {x, y, width, height}));
    }
    return cells;
}

} // namespace dz
