#pragma once

#include "platform/core/Descriptor.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

enum class Folder { Resource, Documents, Temporary };

// Only regular files are read, and none larger than the limit for their kind, which leaves the real ones ample room to
// grow and keeps what a damaged one costs to read and take apart to a small part of the memory. Pictures and sounds,
// and whatever else is read from the resources unless its kind asks for less: the longest music is under a megabyte.
inline constexpr std::uintmax_t kLargestResourceBytes = std::uintmax_t{16} * 1024 * 1024;
// The save and ledgers in the documents, and the settings, texts and atlases among the resources: the largest of these
// holds 13 KB.
inline constexpr std::uintmax_t kLargestDocumentBytes = std::uintmax_t{1} * 1024 * 1024;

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
    // The resource folders, in the order that they are searched.
    const std::vector<std::filesystem::path>& resourceFolders() const { return folders_.resources; }
    // Empty when the file does not exist. Anything but a regular file of at most `largestBytes` is a Failure; without
    // it, the limit is that of the folder's files.
    std::optional<std::string> readIfPresent(Folder folder, std::string_view path,
                                             std::optional<std::uintmax_t> largestBytes = {}) const;
    std::string read(Folder folder, std::string_view path, std::optional<std::uintmax_t> largestBytes = {}) const;
    // Leaves either the old file or the new one, whole, whatever happens meanwhile. Makes missing folders. A link is
    // written through: the file that it leads to is replaced.
    void write(Folder folder, std::string_view path, std::string_view bytes) const;
    // Renames the file to a name that is not yet taken, and answers that name. A link to a regular file is left in
    // place and that file is renamed beside itself; the answer is then the whole new path. A link to anything else,
    // such as a device or another program's pipe, is itself renamed.
    std::string moveAside(Folder folder, std::string_view path) const;
    // Removes the drafts that writers ended mid-write left in the folder `folderPath` (the base folder when empty),
    // once their process is gone: those of `fileName`, or of every file when that is empty. Those of a link lie
    // beside the file that it leads to.
    void removeAbandonedDrafts(Folder folder, std::string_view folderPath, std::string_view fileName = {}) const;

private:
    const std::filesystem::path& baseForWriting(Folder folder) const;

    Folders folders_;
};

// Held by the one game that uses a documents folder, until it is destroyed or its process ends however it ends, so that
// a second game on the same save cannot put older progress over newer. Whatever stands at the lock's name and cannot
// hold it, such as a folder or a link, is set aside and a new lock file made, but never a lock file that another game
// holds. Where no lock can be had at all, as in a folder that cannot be written to, nothing is held.
class DocumentsLock {
public:
    // A Failure that names the folder when another game holds it.
    explicit DocumentsLock(const Files& files);

    // One line for the player, when something was set aside or no lock could be had.
    const std::optional<std::string>& notice() const { return notice_; }

private:
    int takeLock(const std::filesystem::path& lock);

    std::optional<std::string> notice_; // before the file, which is opened with its help
    Descriptor file_;
};

// `Files::readIfPresent` and `Files::write` for a path that the user gave on the command line.
std::optional<std::string> readFileIfPresent(const std::filesystem::path& file,
                                             std::uintmax_t largestBytes = kLargestResourceBytes);
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// Where a chain of symbolic links leads: the first name on it that is no link, whether or not it exists. Empty for a
// chain longer than the system follows, such as a loop.
std::optional<std::filesystem::path> endOfLinks(const std::filesystem::path& file);
// `readFileIfPresent` that takes a pipe or a device too, read to its end: an input handed over as `<(...)`, or
// /dev/null.
std::optional<std::string> readFileOrPipeIfPresent(const std::filesystem::path& file);
// The size of a file to be read by other means, which must be a regular one of at most `largestBytes`. Anything else,
// and a missing file, is a Failure that names it.
std::uintmax_t regularFileSize(const std::filesystem::path& file, std::uintmax_t largestBytes = kLargestResourceBytes);

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace dz
