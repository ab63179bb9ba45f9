#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

enum class Folder { Resource, Documents, Temporary };

// File access by relative path inside three base folders. A path that would leave its base folder is refused with a
// Failure, as is every other error; only "does not exist" is an ordinary answer.
class Files {
public:
    struct Folders {
        std::vector<std::filesystem::path> resources; // searched in order; writes go to the first
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit Files(Folders folders);

    bool exists(Folder folder, std::string_view path) const;
    // Where the file is, or would be written.
    std::filesystem::path locate(Folder folder, std::string_view path) const;
    // Empty when the file does not exist.
    std::optional<std::string> readIfPresent(Folder folder, std::string_view path) const;
    std::string read(Folder folder, std::string_view path) const;
    // Leaves either the old file or the new one, whole, whatever happens meanwhile. Makes missing folders.
    void write(Folder folder, std::string_view path, std::string_view bytes) const;
    // Renames the file to a name that is not yet taken, and answers that name.
    std::string moveAside(Folder folder, std::string_view path) const;

private:
    const std::filesystem::path& baseForWriting(Folder folder) const;

    Folders folders_;
};

// `Files::readIfPresent` and `Files::write` for a path that the user gave on the command line.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace dz
