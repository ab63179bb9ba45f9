#include "platform/files/TemporaryFolder.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace dz {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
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
