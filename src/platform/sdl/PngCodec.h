#pragma once

#include "platform/display/Bitmap.h"

namespace dz {

// Picture files, read with libpng and written through SDL_image. It needs no window.
class PngCodec final : public ImageCodec {
public:
    PngCodec();

    Bitmap load(const std::filesystem::path& file) override;
    raster::BlockImage loadBlocks(const std::filesystem::path& file, std::string_view bytes) override;
    void checkIntact(const std::filesystem::path& file, std::string_view bytes) override;
    void checkDecodes(const std::filesystem::path& file, std::string_view bytes) override;
    void leaveThread() override;
    void savePng(const Bitmap& bitmap, const std::filesystem::path& file) override;
};

} // namespace dz
