// Gives the first-run save record its checksum, with the game's own code and the settings' tokens. A template that the
// game would refuse fails the build, by the line of the source that holds the slip.

#include "app/Config.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sign-save-template <settings folder> <output file>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::string place = folder.string() + ": ";
    try {
        const dz::Files files({.resources = {folder}});
        const dz::Config config = dz::loadConfig(files);
        const std::string text = files.read(dz::Folder::Resource, config.templateFileName);
        // The template's own complaints name it by its path.
        place.clear();
        const std::string name = (folder / config.templateFileName).string();
        dz::writeFile(argv[2], dz::signSaveTemplate(name, text, config.checksumTokens));
    } catch (const dz::Failure& failure) {
        fmt::print(stderr, "{}{}\n", place, failure.what());
        return 1;
    }
}
