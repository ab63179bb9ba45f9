/*
 * Command line entry with two modes. `bake` draws the artwork, packs its frames into an atlas,
 * writes the pictures and records for the build which sources were read. `preview` puts chosen
 * drawings on one sheet instead. Everything runs inside `runBaker`, and wrong usage is raised as
 * an exception there like other errors.
 */
#include "common/SourceFile.h"
#include "pictures/Atlas.h"
#include "pictures/Palette.h"
#include "pictures/Png.h"
#include "pictures/Preview.h"

namespace dz::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: bake-pictures bake SOURCE RESOURCES STAMP\n"
    "       bake-pictures preview SOURCE OUT.png [PREFIX...] [--scale N] [--width N] [--background RRGGBB]";

void bake(const fs::path& source, const fs::path& resources, const std::string& stamp) {
    const Artwork artwork = drawArtwork(source);
    // Frames can only be written through an atlas, so having them without one is an error.
    // Pictures are written on their own and need none.
    if (artwork.atlas) {
        const PackedAtlas packed = packAtlas(artwork.frames, *artwork.atlas);
        writePng(resources / artwork.atlas->image, packed.image);
        writeBaked((resources / artwork.atlas->image).replace_extension(".atlas"), packed.index);
    } else if (!artwork.frames.empty()) {
        throw SourceError(source.string() + ": has frames but no \"atlas\" line");
    }
    for (const auto& [path, picture] : artwork.pictures)
        writePng(resources / path, picture.canvas);

    // In a makefile rule a bare space separates names, so spaces within a path get a backslash.
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char letter : path)
            text += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
        return text;
    };
    // A rule that makes the stamp depend on every source read, in the form `stamp: a b`.
    std::string dependencies = escaped(stamp) + ':';
    for (const fs::path& file : artwork.sources)
        dependencies += ' ' + escaped(file.string());
    writeBaked(stamp + ".d", dependencies + '\n');
    // Written last, so a run that throws earlier does not get as far as the stamp.
    writeBaked(stamp, "");
}

void preview(const std::vector<std::string>& words) {
    // Gives `toInt` a place to name when a number on the command line is malformed.
    const SourceLine commandLine{"command line", 1};
    PreviewOptions options;
    // The first three words are the mode, the source and the output file.
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i];
        // An option that comes last without its value matches no branch below and ends in the
        // usage message.
        const bool hasValue = i + 1 < words.size();
        if (!word.starts_with("--")) {
            options.prefixes.push_back(word);
        } else if (word == "--scale" && hasValue) {
            options.scale = commandLine.toInt(words[++i]);
        } else if (word == "--width" && hasValue) {
            options.width = commandLine.toInt(words[++i]);
        } else if (word == "--background" && hasValue) {
            // The option is given without the `#` that `hexColour` insists on.
            options.background = hexColour('#' + words[++i]);
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    writePng(words[2], contactSheet(drawArtwork(words[1]), options));
}

} // namespace
} // namespace dz::bake

int main(int argc, char** argv) {
    using namespace dz::bake;
    const std::vector<std::string> words(argv + 1, argv + argc);
    return runBaker([&] {
        if (words.size() == 4 && words[0] == "bake") {
            bake(words[1], words[2], words[3]);
        } else if (words.size() >= 3 && words[0] == "preview") {
            preview(words);
        } else {
            throw std::runtime_error(kUsage);
        }
    });
}
