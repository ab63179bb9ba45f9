// Gives the first-run save record its checksum, with the game's own code and the settings' tokens.

#include "app/Config.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sign-save-template <settings folder> <output file>\n");
        return 2;
    }
    try {
        const dz::Files files({.resources = {argv[1]}});
        const dz::Config config = dz::loadConfig(files);
        const dz::GameData record = dz::decodeUnsignedSave(files.read(dz::Folder::Resource, config.templateFileName));
        dz::writeFile(argv[2], dz::encodeSave(record, config.checksumTokens));
    } catch (const dz::Failure& failure) {
        fmt::print(stderr, "{}: {}\n", argv[1], failure.what());
        return 1;
    }
}
