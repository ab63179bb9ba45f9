#pragma once

#include "platform/display/ImageFrame.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class Files;
class ImageCodec;
class Log;
struct Bitmap;
enum class Folder;

struct GridOptions {
    int frameWidth = 0;
    int frameHeight = 0;
    int margin = 0;
    int spacing = 0;
};

// The pictures in use, each loaded once and let go some time after its last frame is gone.
class Textures {
public:
    // Damage found in a file is reported to the log, once for each picture loaded.
    Textures(const Files& files, ImageCodec& codec, const Log& log);
    ~Textures();

    // The whole picture as one frame, in content units. Where a variant with the screen's image suffix exists, that is
    // what is drawn. A file that is missing, is no picture or is larger than can be drawn, plain or variant, is a
    // Failure. One damaged past its header shows nothing. Damage that shows without decoding is found as it loads, the
    // rest when it is decoded, or as it loads too where it is checked on load; on other threads, when their decoding
    // ends. A damaged picture that is loaded again is the latest damage again.
    ImageFrame load(std::string_view resourcePath);
    ImageFrame load(Folder folder, std::string_view path);
    // The same for a picture that is not to be shown yet: where pictures are decoded as they load, this one waits for
    // `decodeAhead` or its first draw. Its damage is found as with `load`.
    ImageFrame loadUndecoded(std::string_view resourcePath);
    // The Failure that `load` would give, for a picture that is missing or refused from its header, the plain file or
    // the variant that is drawn; nothing is loaded.
    void check(std::string_view resourcePath) const;

    // Frees the pictures that nothing refers to any more.
    void releaseUnused();
    // Asks for that at the end of the frame, when the dead have let go of theirs.
    void releaseUnusedSoon();
    void endFrame();

    // Pictures are decoded when first drawn, so a run that never draws never pays for them. A game in a window would
    // rather pay while it loads than in the middle of play: then they are decoded on other threads as they load, side
    // by side, and the first draw waits for them.
    void setDecodesOnLoad(bool decodesOnLoad);
    // A run that decodes only what it draws may still want all the damage found as pictures load, so as to refuse
    // what the game would: then each picture is decoded as it loads, and its pixels are not kept.
    void setChecksOnLoad(bool checksOnLoad);
    // Frees the pixels of a loaded picture that must stay, until it is drawn or `decodeAhead` pays for it as a load
    // would.
    void forgetPixels(std::string_view resourcePath);
    void decodeAhead(std::string_view resourcePath);
    // Makes a loaded picture that is damaged the latest damage again, for whoever uses it without loading it again.
    void tellDamage(std::string_view resourcePath);
    void setImageSuffix(std::string_view suffix);
    // The memory that the decoded pictures take, once those under way are done.
    std::size_t decodedBytes() const;
    // The damage of the latest damaged picture that was to be drawn, was loaded, was told of or failed to decode on
    // the other threads, since the last call.
    std::optional<std::string> takeDamage();
    // Tells of a picture that cannot serve whoever loaded it, as of a damaged one. It has been reported.
    void noteDamage(std::string problem);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A picture made in memory, as one frame.
ImageFrame frameOf(const Bitmap& bitmap);
// A part of a picture.
ImageFrame cutFrame(const ImageFrame& picture, Rect source);
// The cells of a picture, row by row.
std::vector<ImageFrame> cutGrid(const ImageFrame& picture, GridOptions grid);

} // namespace dz
