#pragma once

#include "platform/display/ImageFrame.h"

#include <memory>
#include <string_view>
#include <vector>

namespace dz {

class Files;
class ImageCodec;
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
    Textures(const Files& files, ImageCodec& codec);
    ~Textures();

    // The whole picture as one frame, in content units. Where a variant with the screen's image suffix exists, that is
    // what is drawn. A missing or damaged file is a Failure.
    ImageFrame load(std::string_view resourcePath);
    ImageFrame load(Folder folder, std::string_view path);

    // Frees the pictures that nothing refers to any more.
    void releaseUnused();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A part of a picture.
ImageFrame cutFrame(const ImageFrame& picture, Rect source);
// The cells of a picture, row by row.
std::vector<ImageFrame> cutGrid(const ImageFrame& picture, GridOptions grid);

} // namespace dz
