/*
 * Finds the program's resources by trying places near the running executable, and the user's data
 * folder from the environment, and throws a Failure when neither way gives an answer.
 */
#include "platform/files/StandardFolders.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cstdlib>

namespace dz {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable must not reach the path as a null pointer, so it becomes an empty path,
    // just like one set to nothing.
    return value ? value : "";
}

} // namespace

// For a program in /opt/bin this tries /opt/bin/resources, /opt/share/duzizoza/resources and
// /opt/resources, and the first that is a folder wins.
fs::path bakedResourcesFolder() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    // In the build folder, installed, and from a test or benchmark one folder further down.
    for (const char* place : {"resources", "../share/duzizoza/resources", "../resources"}) {
        if (fs::is_directory(home / place)) return (home / place).lexically_normal();
    }
    // An installed program looks for them where they are installed.
    const fs::path expected =
        home.filename() == "bin" ? home.parent_path() / "share/duzizoza/resources" : home / "resources";
    throw Failure(fmt::format("cannot find the game's resources: {} is missing", expected.string()));
}

fs::path userDocumentsFolder() {
    const fs::path data = pathFromEnvironment("XDG_DATA_HOME");
    // A relative path does not count under the XDG rules, so it falls through to HOME and is
    // mentioned only if HOME fails too.
    if (data.is_absolute()) return data / "duzizoza";
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/duzizoza";
    if (!data.empty()) {
        throw Failure(
            fmt::format("XDG_DATA_HOME is ignored, since \"{}\" is not an absolute path, and HOME is not set; "
                        "name a folder for the save with --documents",
                        data.string()));
    }
    throw Failure("neither XDG_DATA_HOME nor HOME is set; name a folder for the save with --documents");
}

} // namespace dz
