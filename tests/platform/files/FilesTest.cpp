#include "platform/files/Files.h"

#include "platform/core/Failure.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct FilesTest : testing::Test {
    TemporaryFolder root;
    Files files{{{root.path() / "mine", root.path() / "baked"}, root.path() / "documents", root.path() / "temporary"}};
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
    for (const char* path : {"../x", "a/../../x", "/etc/hostname", ""}) {
        EXPECT_THROW(files.readIfPresent(Folder::Resource, path), Failure) << path;
        EXPECT_THROW(files.write(Folder::Documents, path, "x"), Failure) << path;
    }
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesNoDraft) {
    files.write(Folder::Documents, "taken/inner", "kept");
    EXPECT_THAT([&] { files.write(Folder::Documents, "taken", "x"); }, ThrowsMessage<Failure>(HasSubstr("taken")));
    EXPECT_THROW(files.readIfPresent(Folder::Documents, "taken"), Failure);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path() / "documents"), {}), 1);
}

TEST_F(FilesTest, MovingAsideNeverOverwrites) {
    files.write(Folder::Documents, "save", "first");
    const std::string first = files.moveAside(Folder::Documents, "save");
    files.write(Folder::Documents, "save", "second");
    const std::string second = files.moveAside(Folder::Documents, "save");
    EXPECT_EQ(files.read(Folder::Documents, first), "first");
    EXPECT_EQ(files.read(Folder::Documents, second), "second");
    EXPECT_FALSE(files.exists(Folder::Documents, "save"));
}

TEST(Md5, MatchesTheKnownDigest) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace dz
