#include "platform/files/TemporaryFolder.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace dz {
namespace {

// An empty TMPDIR names no folder, and means the system's own, as it does for other programs.
std::filesystem::path systemTemporaryFolder(std::error_code& error) {
    if (const char* named = std::getenv("TMPDIR"); named && *named == '\0') return "/tmp";
    return std::filesystem::temp_directory_path(error);
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path parent = systemTemporaryFolder(error);
    if (error) throw Failure(fmt::format("cannot use the temporary folder (TMPDIR): {}", error.message()));
    std::string name = parent / "duzizoza-XXXXXX";
    if (!::mkdtemp(name.data())) {
        throw Failure(fmt::format("cannot make a folder in {}: {}", parent.string(), std::strerror(errno)));
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace dz
