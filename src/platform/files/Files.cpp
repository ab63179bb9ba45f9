#include "platform/files/Files.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Failure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <md5.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace dz {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(std::string_view action, const fs::path& file, int errorNumber) {
    throw Failure(fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(errorNumber)));
}

fs::path confined(std::string_view path) {
    fs::path normal = fs::path(path).lexically_normal();
    const bool escapes = normal.empty() || normal.is_absolute() || *normal.begin() == "..";
    if (escapes || path.find('\0') != std::string_view::npos) {
        throw Failure(fmt::format("the path \"{}\" does not lie inside its folder", path));
    }
    return normal;
}

bool isPresent(const fs::path& file) {
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (error) fail("look for", file, error.value());
    return present;
}

bool writeAndSync(const fs::path& file, std::string_view bytes) {
    const Descriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!output.isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(output.number()) == 0;
}

// Makes a rename last. Some file systems cannot sync a folder; the file is whole either way.
void syncFolder(const fs::path& folder) {
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen()) ::fsync(handle.number());
}

} // namespace

Files::Files(Folders folders) : folders_(std::move(folders)) {}

bool Files::exists(Folder folder, std::string_view path) const {
    return isPresent(locate(folder, path));
}

fs::path Files::locate(Folder folder, std::string_view path) const {
    const fs::path relative = confined(path);
    if (folder == Folder::Resource) {
        for (const fs::path& base : folders_.resources) {
            if (isPresent(base / relative)) return base / relative;
        }
    }
    return baseForWriting(folder) / relative;
}

std::optional<std::string> Files::readIfPresent(Folder folder, std::string_view path) const {
    return readFileIfPresent(locate(folder, path));
}

std::string Files::read(Folder folder, std::string_view path) const {
    const fs::path file = locate(folder, path);
    std::optional<std::string> bytes = readFileIfPresent(file);
    if (!bytes) fail("read", file, ENOENT);
    return std::move(*bytes);
}

void Files::write(Folder folder, std::string_view path, std::string_view bytes) const {
    writeFile(baseForWriting(folder) / confined(path), bytes);
}

std::string Files::moveAside(Folder folder, std::string_view path) const {
    const fs::path file = locate(folder, path);
    for (int number = 1;; ++number) {
        const std::string suffix = fmt::format(".{}.bak", number);
        const fs::path aside = file.string() + suffix;
        if (isPresent(aside)) continue;
        if (::rename(file.c_str(), aside.c_str()) != 0) fail("rename", file, errno);
        return std::string(path) + suffix;
    }
}

const fs::path& Files::baseForWriting(Folder folder) const {
    if (folder == Folder::Documents) return folders_.documents;
    if (folder == Folder::Temporary) return folders_.temporary;
    if (folders_.resources.empty()) throw Failure("there is no resource folder");
    return folders_.resources.front();
}

std::optional<std::string> readFileIfPresent(const fs::path& file) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail("read", file, errno);
    }
    std::string bytes;
    std::array<char, 65536> block;
    while (const ssize_t count = ::read(input.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) fail("read", file, errno);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) fail("write", file, error.value());

    // The process number keeps two running games from writing into one another's draft.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), ::getpid());
    if (!writeAndSync(draft, bytes) || ::rename(draft.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        ::unlink(draft.c_str());
        fail("write", file, cause);
    }
    syncFolder(folder);
}

std::string md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
    return digits.data();
}

} // namespace dz
