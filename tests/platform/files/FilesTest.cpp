/*
 * Runs the reading, writing, setting aside and locking of files against real folders, links,
 * pipes, sockets and devices, with a fresh temporary root for each FilesTest. Some tests fork: a
 * child that has ended supplies a process number for abandoned drafts, and another child gives up
 * its terminal and reports back through a pipe. The lock tests switch to an unprivileged user when
 * run as root, and one slips a second lock holder in through the renameat2 defined here, which
 * stands in front of the C library's.
 */
#include "platform/files/Files.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Failure.h"
#include "platform/files/TemporaryFolder.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

// Another game that moves in on the lock at the moment this one renames something, when there is one.
static std::function<void()> beforeNextRename;

// Renames made by the code under test pass through here, so that a test can have another game act at the one moment
// that matters, with no waiting on timing.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    // The hook is emptied before it is called, because it may rename something itself: that inner
    // call then finds no hook and goes straight on instead of calling back here without end.
    if (beforeNextRename) std::exchange(beforeNextRename, nullptr)();
    using Rename = int (*)(int, const char*, int, const char*, unsigned);
    // RTLD_NEXT finds the definition that comes after this one in the search order; a plain call
    // by name would land here again.
    static const auto rename = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    return rename(fromFolder, from, toFolder, to, flags);
}

namespace dz {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A socket of another program's, bound at `path`.
Descriptor boundSocket(const fs::path& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string name = path.string();
    EXPECT_LT(name.size(), sizeof(address.sun_path));
    // EXPECT_LT does not stop the function, so the copy is cut to leave room for the closing zero,
    // which the zeroed address already holds.
    name.copy(address.sun_path, std::min(name.size(), sizeof(address.sun_path) - 1));
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return Descriptor(socket);
}

// The number of a process that has come and gone.
pid_t endedProcess() {
    const pid_t child = fork();
    // _exit leaves at once, without running the exit handlers or flushing the buffers that the
    // child has copied from the test program.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its number still counts as a
    // process.
    waitpid(child, nullptr, 0);
    return child;
}

struct FilesTest : testing::Test {
    TemporaryFolder root;
    Files files{{{root.path() / "mine", root.path() / "baked"}, root.path() / "documents", root.path() / "temporary"}};

    // The save leads through two links to elsewhere/second, and a ledger through one to elsewhere/shop.json.
    void linkSaveAndLedgerElsewhere() const {
        const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
        fs::create_directories(documents / "ledgers");
        fs::create_directories(elsewhere);
        // A relative target is resolved from the folder that holds the link, not from the working
        // folder. Neither second nor shop.json exists yet, so both chains dangle until a test
        // writes their ends.
        fs::create_symlink("../elsewhere/first", documents / "save");
        fs::create_symlink("second", elsewhere / "first");
        fs::create_symlink(elsewhere / "shop.json", documents / "ledgers/store.json");
    }
};

TEST_F(FilesTest, WritesMakeFoldersAndReplaceTheWholeFile) {
    EXPECT_EQ(files.readIfPresent(Folder::Documents, "a/b.bin"), std::nullopt);
    EXPECT_THAT([&] { files.read(Folder::Documents, "a/b.bin"); }, ThrowsMessage<Failure>(HasSubstr("a/b.bin")));

    const std::string large(200'000, '\0');
    files.write(Folder::Documents, "a/b.bin", large);
    EXPECT_EQ(files.read(Folder::Documents, "a/b.bin"), large);
    files.write(Folder::Documents, "a/b.bin", "short");
    EXPECT_EQ(files.read(Folder::Documents, "a/../a/b.bin"), "short");
    EXPECT_FALSE(files.exists(Folder::Temporary, "a/b.bin"));
}

TEST_F(FilesTest, ResourcesAreSearchedInOrderAndWrittenToTheFirstFolder) {
    writeFile(root.path() / "baked/map.json", "baked");
    EXPECT_EQ(files.read(Folder::Resource, "map.json"), "baked");
    files.write(Folder::Resource, "map.json", "mine");
    EXPECT_EQ(files.read(Folder::Resource, "map.json"), "mine");
    EXPECT_EQ(readFileIfPresent(root.path() / "baked/map.json"), "baked");
}

TEST_F(FilesTest, APathCannotLeaveItsFolder) {
    // The second path goes down one folder and up two, so it ends outside although it begins
    // inside; the empty one names no file at all.
    for (const char* path : {"../x", "a/../../x", "/etc/hostname", ""}) {
        EXPECT_THROW(files.readIfPresent(Folder::Resource, path), Failure) << path;
        EXPECT_THROW(files.write(Folder::Documents, path, "x"), Failure) << path;
    }
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesNoDraft) {
    files.write(Folder::Documents, "taken/inner", "kept");
    EXPECT_THAT([&] { files.write(Folder::Documents, "taken", "x"); }, ThrowsMessage<Failure>(HasSubstr("taken")));
    EXPECT_THROW(files.readIfPresent(Folder::Documents, "taken"), Failure);
    // The folder taken is the one entry; a draft left behind would be a second.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path() / "documents"), {}), 1);
}

TEST_F(FilesTest, MovingAsideNeverOverwrites) {
    files.write(Folder::Documents, "save", "first");
    // Both links would pass for absent in a check that follows them, one leading nowhere and the
    // other to itself, yet their names are in use. The first free number is therefore 3.
    fs::create_symlink("nowhere", root.path() / "documents/save.1.bak");
    fs::create_symlink("save.2.bak", root.path() / "documents/save.2.bak");
    const std::string first = files.moveAside(Folder::Documents, "save");
    EXPECT_EQ(first, "save.3.bak");
    EXPECT_TRUE(fs::is_symlink(root.path() / "documents/save.1.bak"));
    files.write(Folder::Documents, "save", "second");
    const std::string second = files.moveAside(Folder::Documents, "save");
    EXPECT_EQ(files.read(Folder::Documents, first), "first");
    EXPECT_EQ(files.read(Folder::Documents, second), "second");
    EXPECT_FALSE(files.exists(Folder::Documents, "save"));
}

TEST_F(FilesTest, OnlyARegularFileOfASensibleSizeIsRead) {
    const fs::path documents = root.path() / "documents";
    fs::create_directories(documents / "folder");
    // Opening a pipe without a writer for reading normally blocks, and /dev/zero never ends, so a
    // plain read of either would hang here rather than fail.
    ASSERT_EQ(mkfifo((documents / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", documents / "endless");
    writeFile(documents / "huge", "");
    fs::resize_file(documents / "huge", kLargestDocumentBytes + 1);
    const std::string cases[][2] = {{"folder", "it is a folder"},
                                    {"pipe", "it is a pipe"},
                                    {"endless", "it is a device"},
                                    {"huge", "more than 1 MiB"}};
    for (const auto& [name, reason] : cases) {
        const fs::path file = documents / name;
        EXPECT_THAT([&] { files.readIfPresent(Folder::Documents, file.filename().string()); },
                    ThrowsMessage<Failure>(testing::AllOf(HasSubstr(file.string()), HasSubstr(reason))));
        EXPECT_THAT([&] { regularFileSize(file, kLargestDocumentBytes); }, ThrowsMessage<Failure>(HasSubstr(reason)));
    }
    EXPECT_EQ(regularFileSize(documents / "huge"), kLargestDocumentBytes + 1);
    EXPECT_THROW(regularFileSize(documents / "absent"), Failure);

    // The driver takes its input from a pipe, or none from /dev/null.
    EXPECT_EQ(readFileOrPipeIfPresent("/dev/null"), "");
    EXPECT_THROW(readFileOrPipeIfPresent(documents / "folder"), Failure);
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    ASSERT_EQ(write(pipe[1], "input", 5), 5);
    // The reader sees the end of the input only when no writing end is open; with this one left
    // open it would wait for more.
    close(pipe[1]);
    const fs::path end = "/proc/self/fd/" + std::to_string(pipe[0]);
    // The refusal must come before anything is read, since bytes taken from a pipe are gone and
    // the next line still expects all five.
    EXPECT_THROW(readFileIfPresent(end), Failure);
    EXPECT_EQ(readFileOrPipeIfPresent(end), "input");
    close(pipe[0]);
}

TEST_F(FilesTest, WhatCannotBeOpenedIsNamedForWhatItIs) {
    const fs::path documents = root.path() / "documents";
    fs::create_directories(documents);
    fs::create_symlink("/dev/tty", documents / "terminal");
    const Descriptor socket = boundSocket(documents / "socket");

    // In a process of its own without a terminal, where /dev/tty cannot be opened.
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = fork();
    // Expectations that failed in the child would not count in the parent, so the child only
    // collects the messages and sends them through the pipe.
    if (child == 0) {
        // A new session has no controlling terminal, which is what makes /dev/tty impossible to
        // open. setsid fails for the leader of a process group, but a freshly forked child is
        // none.
        std::string said = ::setsid() < 0 ? "no new session\n" : "";
        for (const char* name : {"terminal", "socket"}) {
            try {
                files.readIfPresent(Folder::Documents, name);
            } catch (const Failure& failure) {
                said += failure.what() + std::string("\n");
            }
        }
        _exit(::write(pipe[1], said.data(), said.size()) == std::ssize(said) ? 0 : 1);
    }
    close(pipe[1]);
    int status = 0;
    // Waiting before reading works because the few lines fit into the pipe's buffer; a child with
    // more to say would block in write and never end.
    waitpid(child, &status, 0);
    std::array<char, 4096> said{};
    const ssize_t length = ::read(pipe[0], said.data(), said.size());
    close(pipe[0]);
    ASSERT_EQ(status, 0);
    EXPECT_THAT(std::string(said.data(), std::max<ssize_t>(length, 0)),
                testing::MatchesRegex(".*terminal: it is a device, not a regular file\n"
                                      ".*socket: it is a socket, not a regular file\n"));
}

TEST_F(FilesTest, AWriteGoesThroughLinksToTheFileTheyLeadTo) {
    const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
    fs::create_directories(documents);
    fs::create_directories(elsewhere);
    fs::create_symlink("../elsewhere/first", documents / "save");
    fs::create_symlink(elsewhere / "second", elsewhere / "first");
    for (const char* bytes : {"new", "newer"}) {
        files.write(Folder::Documents, "save", bytes);
        EXPECT_EQ(readFileIfPresent(elsewhere / "second"), bytes);
    }
    EXPECT_TRUE(fs::is_symlink(documents / "save"));
    EXPECT_TRUE(fs::is_symlink(elsewhere / "first"));
    EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1) << "no draft is left";
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 2) << "no draft is left";
}

TEST_F(FilesTest, ALinkedFileIsSetAsideWhereItLiesAndTheLinkStays) {
    const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
    linkSaveAndLedgerElsewhere();
    for (const auto& [path, file] :
         {std::pair{"save", elsewhere / "second"}, {"ledgers/store.json", elsewhere / "shop.json"}}) {
        writeFile(file, "damaged");
        const std::string aside = files.moveAside(Folder::Documents, path);
        // The file lies outside the documents folder, so the answer is its full path; a file that
        // lies inside comes back as a name such as save.1.bak.
        EXPECT_EQ(aside, file.string() + ".1.bak");
        EXPECT_EQ(readFileIfPresent(aside), "damaged");
        EXPECT_TRUE(fs::is_symlink(documents / path));
        files.write(Folder::Documents, path, "new");
        EXPECT_EQ(readFileIfPresent(file), "new");
    }
    EXPECT_TRUE(fs::is_symlink(elsewhere / "first"));
}

TEST_F(FilesTest, ALinkToWhatIsNoRegularFileIsItselfSetAside) {
    const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
    fs::create_directories(documents);
    fs::create_directories(elsewhere / "folder");
    ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), 0600), 0);
    const Descriptor socket = boundSocket(elsewhere / "socket");
    for (const fs::path& target :
         {fs::path("/dev/null"), elsewhere / "folder", elsewhere / "pipe", elsewhere / "socket"}) {
        fs::create_symlink(target, documents / "save");
        // Here the link is what moves, so the name is one in the documents folder, and the device
        // or folder at its end stays untouched.
        EXPECT_EQ(files.moveAside(Folder::Documents, "save"), "save.1.bak") << target;
        EXPECT_EQ(fs::read_symlink(documents / "save.1.bak"), target);
        EXPECT_TRUE(fs::exists(fs::symlink_status(target))) << target;
        fs::remove(documents / "save.1.bak");
    }
}

TEST_F(FilesTest, WhatCanBeReadCanBeWrittenAtTheEdgeOfLinksAndNames) {
    const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
    fs::create_directories(documents);
    fs::create_directories(elsewhere);
    // As many links as the system follows, and one more.
    for (int link = 1; link <= 40; ++link)
        fs::create_symlink(fmt::format("link{}", link - 1), elsewhere / fmt::format("link{}", link));
    writeFile(elsewhere / "link0", "old");
    // chain is itself a link: with link39 down to link1 that makes 40 to follow, while longer,
    // which starts at link40, needs 41.
    fs::create_symlink(elsewhere / "link39", documents / "chain");
    fs::create_symlink(elsewhere / "link40", documents / "longer");
    EXPECT_EQ(files.readIfPresent(Folder::Documents, "chain"), "old");
    files.write(Folder::Documents, "chain", "new");
    EXPECT_EQ(readFileIfPresent(elsewhere / "link0"), "new");
    EXPECT_THROW(files.readIfPresent(Folder::Documents, "longer"), Failure);
    EXPECT_THROW(files.write(Folder::Documents, "longer", "x"), Failure);

    // The longest name that a file can have, and its drafts and the files set aside beside it.
    const std::string longest(NAME_MAX, 'n');
    fs::create_symlink(elsewhere / longest, documents / "long");
    const std::string ended = std::to_string(endedProcess());
    // Cuts the name so that the draft is exactly as long as a name may be: the 5 stands for the
    // dot and .tmp. With NAME_MAX at 255 and a process number of five digits, 245 + 1 + 5 + 4 =
    // 255.
    const fs::path abandoned = elsewhere / (longest.substr(0, NAME_MAX - ended.size() - 5) + "." + ended + ".tmp");
    writeFile(abandoned, "draft");
    for (const char* bytes : {"first", "second"}) {
        files.write(Folder::Documents, "long", bytes);
        EXPECT_EQ(files.readIfPresent(Folder::Documents, "long"), bytes);
        EXPECT_EQ(readFileIfPresent(files.moveAside(Folder::Documents, "long")), bytes);
    }
    files.removeAbandonedDrafts(Folder::Documents, {}, "long");
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 41 + 2) << "the two set aside, and no draft";

    // The longest path that the system takes, whose drafts and files set aside would have longer ones.
    fs::path deep = elsewhere;
    // PATH_MAX counts the closing zero, so a path can have one character fewer.
    const auto left = [&] { return std::size_t{PATH_MAX} - 1 - deep.string().size(); };
    // Each turn adds a slash and a full name, 256 characters. It stops with at most 512 left,
    // which two more names and their slashes can fill without either exceeding NAME_MAX. With 500
    // left, 249 letters d and a slash leave 250, and the last name takes 249 after its slash.
    while (left() > 2 * (NAME_MAX + 1))
        deep /= std::string(NAME_MAX, 'd');
    deep /= std::string((left() - 2) / 2, 'd');
    fs::create_directories(deep);
    const fs::path farthest = deep / std::string(left() - 1, 'f');
    ASSERT_EQ(farthest.string().size(), PATH_MAX - 1);
    fs::create_symlink(farthest, documents / "far");
    for (const auto& [bytes, ending] : {std::pair{"first", ".1.bak"}, {"second", ".2.bak"}}) {
        files.write(Folder::Documents, "far", bytes);
        EXPECT_EQ(files.readIfPresent(Folder::Documents, "far"), bytes);
        EXPECT_THAT(files.moveAside(Folder::Documents, "far"), testing::EndsWith(ending));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), {}), 2) << "the two set aside, and no draft";
}

TEST_F(FilesTest, OnlyTheDraftsOfEndedWritersAreRemoved) {
    // The parent process is still there while the test runs, and is neither this process nor one
    // that has ended.
    const std::string ended = std::to_string(endedProcess()), running = std::to_string(getppid());
    const std::vector<std::string> removed{"save." + ended + ".tmp", "ledgers/store.json." + ended + ".tmp"};
    // These are spared because the writer still runs, the draft is another file's, the number is
    // missing or no process number, or the name does not end in .tmp.
    const std::vector<std::string> kept{"save." + running + ".tmp",
                                        "other." + ended + ".tmp",
                                        "save.tmp",
                                        "save.x.tmp",
                                        "save.-1.tmp",
                                        "save." + ended,
                                        "ledgers/store.json." + running + ".tmp",
                                        "save"};
    for (const std::string& name : removed)
        files.write(Folder::Documents, name, "draft");
    for (const std::string& name : kept)
        files.write(Folder::Documents, name, "draft");
    files.removeAbandonedDrafts(Folder::Documents, {}, "save");
    // No file is named here, so the draft of store.json has to be found by looking through the
    // folder; the folder absent on the next line is no error.
    files.removeAbandonedDrafts(Folder::Documents, "ledgers");
    files.removeAbandonedDrafts(Folder::Documents, "absent");
    for (const std::string& name : removed)
        EXPECT_FALSE(files.exists(Folder::Documents, name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(files.exists(Folder::Documents, name)) << name;
}

TEST_F(FilesTest, TheDraftsOfALinkedFileAreRemovedBesideTheFileItLeadsTo) {
    const fs::path documents = root.path() / "documents", elsewhere = root.path() / "elsewhere";
    linkSaveAndLedgerElsewhere();
    // A link that leads to itself has no file at its end, and must not keep the ledger beside it
    // from being handled.
    fs::create_symlink("loop", documents / "ledgers/loop");
    const std::string ended = std::to_string(endedProcess()), running = std::to_string(getppid());
    const std::vector<std::string> removed{"second." + ended + ".tmp", "shop.json." + ended + ".tmp"};
    // first is only a link on the way: drafts are looked for under the name of the last file,
    // second, so one named after first is left alone.
    const std::vector<std::string> kept{"second." + running + ".tmp", "first." + ended + ".tmp",
                                        "other." + ended + ".tmp"};
    for (const auto& name : removed)
        writeFile(elsewhere / name, "draft");
    for (const auto& name : kept)
        writeFile(elsewhere / name, "draft");
    files.removeAbandonedDrafts(Folder::Documents, {}, "save");
    files.removeAbandonedDrafts(Folder::Documents, "ledgers");
    for (const auto& name : removed)
        EXPECT_FALSE(fs::exists(elsewhere / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(elsewhere / name)) << name;
}

// Checks of permissions made as a user who is not root, who passes them all: as nobody, in a folder of nobody's.
struct AsPlainUser {
    explicit AsPlainUser(const fs::path& folder) {
        if (geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        // To reach the folder by its path the other user must be able to pass through the folder
        // above.
        fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
        EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        // The group goes first, because once the user is no longer root the process may not change
        // its group.
        isSwitched = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        EXPECT_TRUE(isSwitched);
    }
    AsPlainUser(const AsPlainUser&) = delete;
    AsPlainUser& operator=(const AsPlainUser&) = delete;
    ~AsPlainUser() {
        if (isSwitched) {
            // The reverse order: root's user first, which brings back the right to change the
            // group.
            EXPECT_TRUE(::seteuid(0) == 0 && ::setegid(0) == 0);
        }
    }
    bool isSwitched = false;
};

TEST_F(FilesTest, WhateverStandsAtTheLockIsMadeToHoldIt) {
    using Lay = void (*)(const fs::path& lock);
    const std::tuple<const char*, Lay, bool> cases[] = {
        {"a folder", [](const fs::path& lock) { writeFile(lock / "notes", "kept"); }, true},
        {"a loop of links", [](const fs::path& lock) { fs::create_symlink(".lock", lock); }, true},
        {"a link to a folder", [](const fs::path& lock) { fs::create_symlink(".", lock); }, true},
        {"a link into a missing folder", [](const fs::path& lock) { fs::create_symlink("missing/lock", lock); }, true},
        {"a pipe", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }, true},
        {"a lock file that only its maker may write",
         [](const fs::path& lock) {
             // A regular file that can be read but not written is expected to serve as the lock
             // where it stands, so nothing is set aside.
             writeFile(lock, "");
             fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false},
    };
    int number = 0;
    for (const auto& [what, lay, isSetAside] : cases) {
        const fs::path documents = root.path() / std::to_string(++number), lock = documents / ".lock";
        fs::create_directories(documents);
        lay(lock);
        const Files mine{{{}, documents, root.path() / "temporary"}};
        // Made after the obstacle, so that root still owns that when the test runs as root, and
        // before the lock, so that the lock is released before the destructor switches back.
        const AsPlainUser user(documents);
        const DocumentsLock first(mine);
        EXPECT_THROW(DocumentsLock second(mine), Failure) << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << what;
        EXPECT_EQ(fs::exists(fs::symlink_status(documents / ".lock.1.bak")), isSetAside) << what;
        if (isSetAside) {
            EXPECT_THAT(first.notice().value_or(""), HasSubstr(" kept as " + (documents / ".lock.1.bak").string()))
                << what;
        } else {
            EXPECT_EQ(first.notice(), std::nullopt) << what;
        }
    }
    EXPECT_EQ(readFileIfPresent(root.path() / "1/.lock.1.bak/notes"), "kept");

    // Where no lock can be had, the game goes on and says so.
    const fs::path documents = root.path() / "read-only";
    fs::create_directories(documents);
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec);
    const Files mine{{{}, documents, root.path() / "temporary"}};
    const AsPlainUser user(documents);
    const DocumentsLock first(mine);
    EXPECT_THAT(first.notice().value_or(""),
                AllOf(HasSubstr(documents.string() + " cannot be locked"), HasSubstr("Permission denied")));
    EXPECT_NO_THROW(DocumentsLock second(mine));
}

TEST_F(FilesTest, TwoGamesThatMendTheLockAtOnceDoNotBothPlay) {
    const fs::path documents = root.path() / "documents";
    fs::create_directories(documents);
    fs::create_symlink(".lock", documents / ".lock");
    // The other game finds the loop of links in the way as well, and is the first to set it aside and lock a new file,
    // just as this one goes to set aside what it found.
    std::optional<DocumentsLock> other;
    // Runs inside the rename that the next line's constructor makes. Setting the loop aside takes
    // a rename of its own, which passes straight through because the hook is already emptied.
    beforeNextRename = [&] { other.emplace(files); };
    EXPECT_THROW(DocumentsLock mine(files), Failure);
    ASSERT_TRUE(other.has_value());
    EXPECT_THAT(other->notice().value_or(""), HasSubstr(" kept as " + (documents / ".lock.1.bak").string()));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(documents / ".lock.1.bak")));
    // A second file set aside would mean that this game had moved the other's fresh lock out of
    // the way.
    EXPECT_FALSE(fs::exists(fs::symlink_status(documents / ".lock.2.bak")));
    // The other still holds its lock, and the file at .lock must still be the one it locked, or a
    // third game would get in.
    EXPECT_THROW(DocumentsLock later(files), Failure);
}

TEST(Md5, MatchesTheKnownDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace dz
