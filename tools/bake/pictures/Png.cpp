/*
 * Converts between canvases and PNG data through libpng's simplified interface. Writing first
 * tries to reduce the pixels to a colour table and falls back to plain RGBA when there are too
 * many colours; the encoded bytes then go out through `writeBaked`. Reading always asks libpng for
 * RGBA, whatever the file holds.
 */
#include "pictures/Png.h"

#include "common/SourceFile.h"

#include <png.h>

#include <cstring>
#include <optional>
#include <unordered_map>

namespace dz::bake {

namespace {

constexpr std::size_t kPaletteSize = 256;

// The pixels as indices into a table of their colours, in order of first appearance, or nothing if there are more
// colours than a palette holds.
struct Indexed {
    // Four bytes for each colour, in the order red, green, blue, alpha.
    std::vector<std::uint8_t> colours;
    std::vector<std::uint8_t> indices;
};

std::optional<Indexed> indexed(const std::vector<std::uint8_t>& rgba) {
    Indexed result;
    std::unordered_map<std::uint32_t, std::uint8_t> found;
    result.indices.reserve(rgba.size() / 4);
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        std::uint32_t colour = 0;
        // The number serves only as a key for equality, so the machine's byte order does not
        // matter.
        std::memcpy(&colour, &rgba[at], 4);
        auto entry = found.find(colour);
        if (entry == found.end()) {
            // Reached by the 257th distinct colour. Up to then the map's size fits in a byte as
            // the next index.
            if (found.size() == kPaletteSize) return {};
            entry = found.emplace(colour, static_cast<std::uint8_t>(found.size())).first;
            result.colours.insert(result.colours.end(), &rgba[at], &rgba[at] + 4);
        }
        result.indices.push_back(entry->second);
    }
    return result;
}

} // namespace

// Our pictures have few colours. Stored as a palette they take a third of the room and decode three times as fast.
void writePng(const std::filesystem::path& path, const Canvas& canvas) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = canvas.area().width;
    image.height = canvas.area().height;
    const std::vector<std::uint8_t> rgba = canvas.bytes();
    const std::optional<Indexed> palette = indexed(rgba);
    image.format = palette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    if (palette) image.colormap_entries = palette->colours.size() / 4;
    const void* pixels = palette ? palette->indices.data() : rgba.data();
    const void* colours = palette ? palette->colours.data() : nullptr;
    // An upper bound for the buffer. The write replaces it with the number of bytes used, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, colours)) {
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
        // The size follows from the header just read and the format just set, so it cannot be
        // worked out earlier.
        bytes.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    }
    // Catches a failure of either step, since both record it in `image`.
    if (PNG_IMAGE_FAILED(image)) throw std::runtime_error(path.string() + ": " + image.message);
    Canvas canvas({0, 0, int(image.width), int(image.height)});
    // The pointer only moves forward, so this relies on `each` going row by row from the left, as
    // the bytes do.
    const std::uint8_t* next = bytes.data();
    canvas.area().each([&](int x, int y) {
        canvas.set(x, y, {next[0], next[1], next[2], next[3]});
        next += 4;
    });
    return canvas;
}

} // namespace dz::bake
