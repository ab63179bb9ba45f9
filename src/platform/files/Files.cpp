#include "platform/files/Files.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Failure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <md5.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>

namespace dz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLockName = ".lock";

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

[[noreturn]] void refuse(const fs::path& file, std::string_view reason) {
    throw Failure(fmt::format("cannot read {}: {}", file.string(), reason));
}

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

std::string tooLarge(std::uintmax_t largestBytes) {
    return fmt::format("it holds more than {} MiB", largestBytes / (1024 * 1024));
}

// A pipe would keep the game waiting, and a device such as /dev/zero would fill the memory.
void refuseUnreadable(const fs::path& file, const struct stat& status, std::uintmax_t largestBytes) {
    if (!S_ISREG(status.st_mode)) refuse(file, fmt::format("it is {}, not a regular file", kindOf(status.st_mode)));
    if (static_cast<std::uintmax_t>(status.st_size) > largestBytes) refuse(file, tooLarge(largestBytes));
}

std::uintmax_t largestBytesIn(Folder folder) {
    return folder == Folder::Documents ? kLargestDocumentBytes : kLargestResourceBytes;
}

bool isPresent(const fs::path& file) {
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (error) fail("look for", file, error.value());
    return present;
}

// The folder of a file, opened for work on the names in it, so that a name made longer for a draft or for setting the
// file aside never makes a path longer than the system takes.
Descriptor folderOf(const fs::path& file) {
    return Descriptor(
        ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Whether there is anything by that name in the folder, a link to nothing or a loop of links included.
bool isTaken(const Descriptor& folder, const fs::path& file) {
    struct stat status {};
    if (::fstatat(folder.number(), file.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) fail("look for", file, errno);
    return false;
}

// The file's name with `ending` added, cut short where the two would be longer than a name can be.
fs::path withEnding(const fs::path& file, std::string_view ending) {
    std::string name = file.filename().string();
    name.resize(std::min(name.size(), NAME_MAX - ending.size()));
    return file.parent_path() / name.append(ending);
}

// A draft is named after the file and the process that writes it.
fs::path draftOf(const fs::path& file, std::string_view processNumber) {
    return withEnding(file, fmt::format(".{}.tmp", processNumber));
}

bool writeAndSync(const Descriptor& folder, const fs::path& file, std::string_view bytes) {
    const Descriptor output(::openat(folder.number(), file.filename().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!output.isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(output.number()) == 0;
}

// Where a write goes: through links, to the file that they lead to.
fs::path finalTarget(const fs::path& file) {
    if (std::optional<fs::path> target = endOfLinks(file)) return std::move(*target);
    fail("write", file, ELOOP);
}

bool isAbandoned(std::string_view processNumber) {
    pid_t process = 0;
    const auto [end, error] =
        std::from_chars(processNumber.data(), processNumber.data() + processNumber.size(), process);
    if (error != std::errc() || end != processNumber.data() + processNumber.size() || process <= 0) return false;
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// Removes the drafts in `place` of `fileName`, or of every file when that is empty, whose writer is gone.
void removeDraftsIn(const fs::path& place, std::string_view fileName) {
    std::error_code error;
    for (fs::directory_iterator entry(place, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.ends_with(".tmp")) continue;
        const std::string_view draft = std::string_view(name).substr(0, name.size() - 4);
        const std::size_t dot = draft.rfind('.');
        if (dot == std::string_view::npos || dot == 0) continue;
        const std::string_view process = draft.substr(dot + 1);
        if (!fileName.empty() && name != draftOf(fileName, process).string()) continue;
        if (isAbandoned(process)) ::unlink(entry->path().c_str());
    }
}

std::optional<std::string> readWholeIfPresent(const fs::path& file, std::uintmax_t largestBytes, bool takesStream) {
    // Opened without waiting, unless a stream is welcome, so that a pipe is found out before it can hold the game up.
    const Descriptor input(::open(file.c_str(), O_RDONLY | (takesStream ? 0 : O_NONBLOCK) | O_NOCTTY | O_CLOEXEC));
    if (!input.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        // A socket cannot be opened, nor a device with nothing behind it, such as /dev/tty without a terminal.
        if (errno == ENXIO) {
            struct stat status {};
            const std::string_view kind = ::stat(file.c_str(), &status) == 0 ? kindOf(status.st_mode) : "a device";
            refuse(file, fmt::format("it is {}, not a regular file", kind));
        }
        fail("read", file, errno);
    }
    struct stat status {};
    if (::fstat(input.number(), &status) != 0) fail("read", file, errno);
    const bool isStream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
    if (!takesStream || !isStream) refuseUnreadable(file, status, largestBytes);
    const int flags = ::fcntl(input.number(), F_GETFL);
    if (flags < 0 || ::fcntl(input.number(), F_SETFL, flags & ~O_NONBLOCK) != 0) fail("read", file, errno);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 65536> block;
    while (const ssize_t count = ::read(input.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) fail("read", file, errno);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > largestBytes) refuse(file, tooLarge(largestBytes)); // it grew meanwhile
    }
    return bytes;
}

// The file that a link leads to, if it is one that can be set aside in place of the link: a regular file, and not a
// device, a folder that may hold much else, or the pipe or socket of another program.
std::optional<fs::path> linkedFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(file, error)) return std::nullopt;
    std::optional<fs::path> target = endOfLinks(file);
    struct stat status {};
    if (!target || ::lstat(target->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return target;
}

// Renames the file in its folder `place` to a name that is not yet taken, and answers that name. Nothing when the file
// is gone, as when another game has just set it aside itself.
std::optional<fs::path> setAsideIfPresent(const Descriptor& place, const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = withEnding(file, fmt::format(".{}.bak", number));
        if (isTaken(place, aside)) continue;
        // A name that is taken meanwhile is left to what took it. A file system that cannot promise that renames as
        // before.
        const fs::path from = file.filename(), to = aside.filename();
        int result = ::renameat2(place.number(), from.c_str(), place.number(), to.c_str(), RENAME_NOREPLACE);
        if (result != 0 && errno == EINVAL)
            result = ::renameat(place.number(), from.c_str(), place.number(), to.c_str());
        if (result == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno == ENOENT && !isTaken(place, file)) return std::nullopt;
        fail("rename", file, errno);
    }
}

fs::path setAside(const Descriptor& place, const fs::path& file) {
    std::optional<fs::path> aside = setAsideIfPresent(place, file);
    if (!aside) fail("rename", file, ENOENT);
    return std::move(*aside);
}

// The whole path of a file, from its folder's true place: the way to it may pass through links and `..`, and a
// relative one would be read from the documents folder.
std::string wholePath(const fs::path& file) {
    std::error_code error;
    const fs::path folder = fs::canonical(file.parent_path(), error);
    return error ? fs::absolute(file, error).lexically_normal().string() : (folder / file.filename()).string();
}

// Makes a rename last. Some file systems cannot sync a folder; the file is whole either way.
void syncFolder(const Descriptor& folder) {
    const Descriptor handle(::openat(folder.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.isOpen()) ::fsync(handle.number());
}

constexpr int kLockOpening = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The lock is held on a regular file, opened without going through a link or waiting on a pipe. One that cannot be
// written to, such as one left by a game that another user once ran here or one on a read-only disk, is opened for
// reading, which is all that a lock needs. Anything else answers -1, with the reason in errno.
int openLock(const Descriptor& folder) {
    int number = ::openat(folder.number(), kLockName.data(), O_RDWR | kLockOpening, 0666);
    if (number < 0 && (errno == EACCES || errno == EROFS))
        number = ::openat(folder.number(), kLockName.data(), O_RDONLY | kLockOpening);
    if (number < 0) return -1;
    struct stat status {};
    if (::fstat(number, &status) == 0 && S_ISREG(status.st_mode)) return number;
    ::close(number);
    errno = EINVAL;
    return -1;
}

// Whether a failure to open the lock comes of what stands at its name, rather than of the folder or the system.
bool standsInTheWay(int errorNumber) {
    return errorNumber == ELOOP || errorNumber == EISDIR || errorNumber == ENXIO || errorNumber == EACCES ||
           errorNumber == EPERM || errorNumber == EINVAL;
}

// Which file stands at a name, if any.
std::optional<std::pair<dev_t, ino_t>> identityAt(const Descriptor& folder, const fs::path& file) {
    struct stat status {};
    if (::fstatat(folder.number(), file.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

std::optional<std::pair<dev_t, ino_t>> identityOf(int number) {
    struct stat status {};
    if (::fstat(number, &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// Whether the lock file is one that another game holds, even though this one could not open it the way it opens a
// lock: it is in use, and is not to be set aside.
bool isHeldElsewhere(const Descriptor& folder) {
    const Descriptor file(::openat(folder.number(), kLockName.data(), O_RDONLY | (kLockOpening & ~O_CREAT)));
    struct stat status {};
    return file.isOpen() && ::fstat(file.number(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::flock(file.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

std::string kindAt(const Descriptor& folder, const fs::path& file) {
    struct stat status {};
    if (::fstatat(folder.number(), file.filename().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return "missing";
    if (S_ISLNK(status.st_mode)) return "a link";
    if (S_ISREG(status.st_mode)) return "a file that cannot be opened";
    return std::string(kindOf(status.st_mode));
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

std::optional<std::string> Files::readIfPresent(Folder folder, std::string_view path,
                                                std::optional<std::uintmax_t> largestBytes) const {
    return readFileIfPresent(locate(folder, path), largestBytes.value_or(largestBytesIn(folder)));
}

std::string Files::read(Folder folder, std::string_view path, std::optional<std::uintmax_t> largestBytes) const {
    const fs::path file = locate(folder, path);
    std::optional<std::string> bytes = readFileIfPresent(file, largestBytes.value_or(largestBytesIn(folder)));
    if (!bytes) fail("read", file, ENOENT);
    return std::move(*bytes);
}

void Files::write(Folder folder, std::string_view path, std::string_view bytes) const {
    writeFile(baseForWriting(folder) / confined(path), bytes);
}

std::string Files::moveAside(Folder folder, std::string_view path) const {
    const fs::path file = locate(folder, path);
    // A linked file is set aside where it lies, so that the link stays and the next write goes through it. A link to a
    // device or a folder, or to nothing that can be reached, is itself what is wrong.
    const std::optional<fs::path> linked = linkedFile(file);
    const fs::path& damaged = linked.value_or(file);
    const Descriptor place = folderOf(damaged);
    if (!place.isOpen()) fail("rename", damaged, errno);
    const fs::path aside = setAside(place, damaged);
    return linked ? wholePath(aside) : (confined(path).parent_path() / aside.filename()).string();
}

void Files::removeAbandonedDrafts(Folder folder, std::string_view folderPath, std::string_view fileName) const {
    const fs::path place = folderPath.empty() ? baseForWriting(folder) : baseForWriting(folder) / confined(folderPath);
    removeDraftsIn(place, fileName);
    // The drafts of a linked file lie beside the file that the link leads to.
    std::error_code error;
    for (fs::directory_iterator entry(place, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (!entry->is_symlink(ignored) || name.ends_with(".tmp") || (!fileName.empty() && name != fileName)) continue;
        // A loop of links has no end, and no write gets through it either.
        const std::optional<fs::path> target = endOfLinks(entry->path());
        if (target && target->has_filename()) removeDraftsIn(target->parent_path(), target->filename().string());
    }
}

DocumentsLock::DocumentsLock(const Files& files) : file_(takeLock(files.locate(Folder::Documents, kLockName))) {
    if (file_.isOpen()) return;
    const fs::path folder = fs::absolute(files.locate(Folder::Documents, kLockName).parent_path()).lexically_normal();
    notice_ = fmt::format("the save in {} cannot be locked, so a second game on it would not be stopped: {}",
                          folder.string(), notice_.value_or("unknown"));
}

int DocumentsLock::takeLock(const fs::path& lock) {
    const Descriptor place = folderOf(lock);
    if (!place.isOpen()) {
        notice_ = std::strerror(errno);
        return -1;
    }
    const auto refusal = [&] {
        const fs::path folder = fs::absolute(lock.parent_path()).lexically_normal();
        return Failure(
            fmt::format("another game is playing on the save in {}; only one can at a time", folder.string()));
    };
    // Another game may be setting aside or making the lock at the same moment, so a lock counts only while the file
    // that it is held on still stands at the name; otherwise the two would each hold a different file and both play.
    constexpr int kMostTries = 8;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const std::optional<std::pair<dev_t, ino_t>> found = identityAt(place, lock);
        if (const int number = openLock(place); number >= 0) {
            if (::flock(number, LOCK_EX | LOCK_NB) != 0) {
                const int cause = errno;
                ::close(number);
                if (cause == EWOULDBLOCK) throw refusal();
                notice_ = std::strerror(cause);
                return -1;
            }
            const std::optional<std::pair<dev_t, ino_t>> held = identityOf(number);
            if (held && held == identityAt(place, lock)) return number;
            ::close(number);
            continue;
        }
        if (const int cause = errno; !standsInTheWay(cause) || !isTaken(place, lock)) {
            notice_ = std::strerror(cause);
            return -1;
        }
        if (isHeldElsewhere(place)) throw refusal();
        if (!found) continue; // it came after the look
        // Whatever stands at the name cannot serve, and is set aside as a damaged save is.
        try {
            const std::string kind = kindAt(place, lock);
            const std::optional<fs::path> aside = setAsideIfPresent(place, lock);
            if (!aside) continue;
            if (identityAt(place, *aside) != found) {
                // What was moved came meanwhile, and may be the lock of another game: it goes back, unless a third
                // game has made a new one there in that moment.
                ::renameat2(place.number(), aside->filename().c_str(), place.number(), kLockName.data(),
                            RENAME_NOREPLACE);
                continue;
            }
            notice_ = fmt::format("{} cannot hold the lock on the save, since it is {}; it is kept as {}",
                                  wholePath(lock), kind, wholePath(*aside));
        } catch (const Failure& failure) {
            notice_ = failure.what();
            return -1;
        }
    }
    notice_ = "what stands at its lock kept changing";
    return -1;
}

const fs::path& Files::baseForWriting(Folder folder) const {
    if (folder == Folder::Documents) return folders_.documents;
    if (folder == Folder::Temporary) return folders_.temporary;
    if (folders_.resources.empty()) throw Failure("there is no resource folder");
    return folders_.resources.front();
}

std::optional<fs::path> endOfLinks(const fs::path& file) {
    constexpr int kMostLinks = 40; // as many as the system itself follows
    fs::path target = file;
    for (int link = 0;; ++link) {
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return target; // no link, or nothing at all
        if (link == kMostLinks) return std::nullopt;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

std::optional<std::string> readFileIfPresent(const fs::path& file, std::uintmax_t largestBytes) {
    return readWholeIfPresent(file, largestBytes, false);
}

std::optional<std::string> readFileOrPipeIfPresent(const fs::path& file) {
    return readWholeIfPresent(file, kLargestResourceBytes, true);
}

std::uintmax_t regularFileSize(const fs::path& file, std::uintmax_t largestBytes) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) fail("read", file, errno);
    refuseUnreadable(file, status, largestBytes);
    return static_cast<std::uintmax_t>(status.st_size);
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.has_parent_path() ? file.parent_path() : ".", error);
    if (error) fail("write", file, error.value());

    // A file kept elsewhere and linked to goes on being written there, and the link stays.
    const fs::path target = finalTarget(file);
    // The process number keeps two running games from writing into one another's draft.
    const fs::path draft = draftOf(target, std::to_string(::getpid()));
    const Descriptor place = folderOf(target);
    if (!place.isOpen()) fail("write", target, errno);
    if (!writeAndSync(place, draft, bytes) ||
        ::renameat(place.number(), draft.filename().c_str(), place.number(), target.filename().c_str()) != 0) {
        const int cause = errno;
        ::unlinkat(place.number(), draft.filename().c_str(), 0);
        fail("write", target, cause);
    }
    syncFolder(place);
}

std::string md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
    return digits.data();
}

} // namespace dz
