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

Canvas readPng(const std::filesystem::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<std::uint8_t> bytes;
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        bytes.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    }
    if (PNG_IMAGE_FAILED(image)) throw std::runtime_error(path.string() + ": " + image.message);
    Canvas canvas({0, 0, int(image.width), int(image.height)});
    const std::uint8_t* next = bytes.data();
    canvas.area().each([&](int x, int y) {
        canvas.set(x, y, {next[0], next[1], next[2], next[3]});
        next += 4;
    });
    return canvas;
}

} // namespace dz::bake
