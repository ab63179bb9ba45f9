#include "pictures/Png.h"

#include "common/SourceFile.h"

#include <png.h>

namespace dz::bake {

void writePng(const std::filesystem::path& path, const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.area().width;
    image.height = canvas.area().height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, canvas.bytes().data(), 0, nullptr)) {
        throw std::runtime_error(path.string() + ": " + image.message);
    }
    file.resize(size);
    writeBaked(path, file);
}

} // namespace dz::bake
