/*
 * Turns a text file of rows into named frames cut from a picture, and answers lookups by name. The
 * constructor reads a sheet row, which loads the picture, and then the frame rows that cut pieces
 * out of it; a bad row ends the reading with a Failure that gives its number. After that frames_
 * no longer changes, and the lookups all go through find. A name that is lacking passes through
 * reportMissing and yields blank_, so callers get a usable reference either way.
 */
#include "spritesheets/Atlas.h"

#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/core/Properties.h"
#include "platform/core/TextRows.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace dz {
namespace {

// frame <name> x y width height [sourceX sourceY sourceWidth sourceHeight]
ImageFrame readFrame(const ImageFrame& picture, std::string_view path, const std::vector<std::string_view>& words) {
    // The row "frame Hero01 10 20 30 40 2 3 36 48" cuts 30 x 40 pixels at 10, 20 and places them
    // at 2, 3 in a whole size of 36 x 48. That fits, as 2 + 30 is at most 36 and 3 + 40 at most
    // 48. With only the first four numbers the frame stays as cutFrame made it.
    std::vector<double> numbers;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto number = parseNumber(words[i]);
        if (!number || *number < 0) throw Failure(fmt::format("\"{}\" is no measure", words[i]));
        numbers.push_back(*number);
    }
    if (numbers.size() != 4 && numbers.size() != 8) throw Failure("a frame has a name and four or eight numbers");

    const Rect area{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (area.width == 0 || area.height == 0) throw Failure("the frame has no pixels");
    if (area.right() > picture.size.width || area.bottom() > picture.size.height) {
        throw Failure(fmt::format("the frame lies outside the picture {}, which is {} x {}", path, picture.size.width,
                                  picture.size.height));
    }
    ImageFrame frame = cutFrame(picture, area);
    if (numbers.size() == 8) {
        frame.offset = {numbers[4], numbers[5]};
        frame.size = {numbers[6], numbers[7]};
        // The trimmed pixels lie inside the frame's whole size, which is no larger than a picture may be.
        if (std::max(frame.size.width, frame.size.height) > kLargestPictureSide ||
            frame.offset.x + area.width > frame.size.width || frame.offset.y + area.height > frame.size.height) {
            throw Failure(fmt::format("the frame's {} x {} pixels at {}, {} do not fit in its size of {} x {}, which "
                                      "is at most {} a side",
                                      area.width, area.height, frame.offset.x, frame.offset.y, frame.size.width,
                                      frame.size.height, kLargestPictureSide));
        }
    }
    return frame;
}

// Pads to two digits and cuts nothing off: 7 gives "Stem07", 12 gives "Stem12" and 123 gives
// "Stem123".
std::string numbered(std::string_view stem, int number) {
    return fmt::format("{}{:02}", stem, number);
}

} // namespace

Atlas::Atlas(const Log& log, std::string stem) : log_(log), stem_(std::move(stem)) {}

Atlas::Atlas(Runtime& runtime, std::string stem, bool decodesNow) : Atlas(runtime.log, std::move(stem)) {
    // Only this constructor sets textures_. It stays null in an atlas that stands in for an
    // unreadable one.
    textures_ = &runtime.display().textures();
    const std::string source = runtime.files().read(Folder::Resource, stem_ + ".atlas", kLargestDocumentBytes);
    // "images/item-sheet" gives "images/". Without a slash rfind returns npos, which wraps to 0
    // when 1 is added, and the folder is empty.
    const std::string folder = stem_.substr(0, stem_.rfind('/') + 1);
    ImageFrame picture;
    std::string picturePath;
    int rowNumber = 0;
    std::map<std::string, int, std::less<>> rowsOfFrames;
    for (const std::string_view row : splitTrimmed(withoutByteOrderMark(source), '\n')) {
        // Counted before blank rows and # rows are skipped, so that a Failure gives the row's
        // place in the whole file.
        ++rowNumber;
        if (row.empty() || row.front() == '#') continue;
        const auto words = splitTrimmed(row, ' ');
        try {
            if (words[0] == "sheet" && words.size() == 4) {
                picturePath = folder + std::string(words[1]);
                Textures& textures = runtime.display().textures();
                picture = decodesNow ? textures.load(picturePath) : textures.loadUndecoded(picturePath);
            } else if (words[0] == "frame" && picture.texture) {
                // Has to run before words[1] is used: it throws unless numbers follow the name,
                // which proves that the name is there.
                ImageFrame frame = readFrame(picture, picturePath, words);
                const auto [earlier, isNew] = rowsOfFrames.try_emplace(std::string(words[1]), rowNumber);
                if (!isNew) {
                    throw Failure(fmt::format("the frame \"{}\" is listed again, after row {}; keep one of the two",
                                              words[1], earlier->second));
                }
                frames_.emplace(words[1], std::move(frame));
            } else {
                throw Failure("expected a sheet and then its frames");
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}.atlas:{}: {}", stem_, rowNumber, failure.what()));
        }
    }
    if (frames_.empty()) throw Failure(fmt::format("{}.atlas has no frames", stem_));
}

// The pointer stays good as long as the atlas does, since map entries do not move and none is
// removed.
const ImageFrame* Atlas::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

const ImageFrame& Atlas::frame(std::string_view name) const {
    if (const ImageFrame* found = find(name)) return *found;
    reportMissing(name);
    return blank_;
}

const ImageFrame& Atlas::frameOr(std::string_view name, std::string_view fallback) const {
    if (const ImageFrame* found = find(name)) return *found;
    reportMissing(name);
    // The fallback is looked up in the same way, so if it is missing too, both are reported and
    // the blank frame is returned.
    return frame(fallback);
}

std::vector<ImageFrame> Atlas::frames(std::string_view stem, int first, int last) const {
    std::vector<ImageFrame> run;
    // Both ends are included: 3 to 1 gives 03, 02, 01 and stops at 0, and equal ends give one
    // frame. A missing number puts a blank frame in its place, so the run keeps its length.
    const int step = first <= last ? 1 : -1;
    for (int number = first; number != last + step; number += step)
        run.push_back(frame(numbered(stem, number)));
    return run;
}

std::vector<ImageFrame> Atlas::frames(std::string_view stem, std::initializer_list<int> numbers) const {
    std::vector<ImageFrame> run;
    for (const int number : numbers)
        run.push_back(frame(numbered(stem, number)));
    return run;
}

std::vector<ImageFrame> Atlas::frames(std::initializer_list<std::string_view> names) const {
    std::vector<ImageFrame> run;
    for (const std::string_view name : names)
        run.push_back(frame(name));
    return run;
}

std::optional<int> Atlas::getFrameIndex(std::string_view name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return std::nullopt;
    // Counts along the sorted map: among "A01", "A02" and "B01", the last is 3. A new name shifts
    // the index of those that sort after it.
    return static_cast<int>(std::distance(frames_.begin(), found)) + 1;
}

void Atlas::reportMissing(std::string_view name) const {
    if (frames_.empty()) return; // it could not be read, and that has been said
    const std::string problem = fmt::format("{}.atlas has no frame \"{}\"; give it the frame's row", stem_, name);
    // The set keeps the log to one entry for each name. It is mutable because the lookups are
    // const.
    if (reported_.emplace(name).second) log_.report("{}", problem);
    // Whoever shows the frame is told each time, as of a damaged picture.
    if (textures_ != nullptr) textures_->noteDamage(problem);
}

} // namespace dz
