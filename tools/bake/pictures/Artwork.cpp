/*
 * Climbs from the source to the folder with the palette, then runs the palette and one source file
 * in a new Interpreter for each file. They share one Artwork, which gathers the results.
 */
#include "pictures/Artwork.h"

#include "pictures/Interpreter.h"

namespace dz::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPaletteFile = "palette.art";

fs::path artRoot(const fs::path& source) {
    // The path is made absolute so that the climb can go beyond the working folder. It ends at the
    // root of the file system, which has no relative part.
    for (fs::path folder = fs::absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / kPaletteFile)) return folder;
    }
    throw SourceError(source.string() + ": no folder above it holds " + kPaletteFile);
}

std::set<fs::path> filesOf(const fs::path& source) {
    if (!fs::is_directory(source)) return {source};
    // The set sorts the files, because directory_iterator promises no order.
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() == ".art") files.insert(entry.path());
    }
    return files;
}

} // namespace

Artwork drawArtwork(const fs::path& source) {
    Artwork artwork;
    const fs::path root = artRoot(source);
    for (const fs::path& file : filesOf(source)) {
        // Each file starts afresh, so that the files of one atlas cannot disturb each other.
        Interpreter interpreter(root, artwork);
        interpreter.runFile(root / kPaletteFile);
        interpreter.runFile(file);
    }
    return artwork;
}

} // namespace dz::bake
