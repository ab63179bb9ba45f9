/*
 * Checks how the user's documents folder and temporary folders are chosen from environment
 * variables. Each case sets or unsets the variables through scoped guards, asks for the folder,
 * and lets the guards put the old values back at the end of the block. The environment belongs to
 * the whole process, so a value left behind would reach later tests.
 */
#include "platform/files/StandardFolders.h"

#include "platform/core/Failure.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace dz {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Sets a variable of the environment, or takes it away, until it goes out of scope.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, because the pointer from getenv may no longer
        // hold after the setenv or unsetenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    // Empty if the variable was not set before, in which case the destructor unsets it.
    std::optional<std::string> old_;
};

TEST(UserDocumentsFolder, PassesOverARelativeDataHomeAndSaysSoWhenThereIsNoHome) {
    {
        const Variable data("XDG_DATA_HOME", "relative/data");
        const Variable home("HOME", "/home/kelvo");
        EXPECT_EQ(userDocumentsFolder(), "/home/kelvo/.local/share/duzizoza");
    }
    {
        const Variable data("XDG_DATA_HOME", "relative/data");
        const Variable home("HOME", nullptr);
        // With a relative data home set, the message must name that value as well as the missing
        // HOME, not claim that neither is set.
        EXPECT_THAT([] { userDocumentsFolder(); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("\"relative/data\" is not an absolute path"),
                                                 HasSubstr("HOME is not set"), Not(HasSubstr("neither")))));
    }
    {
        const Variable data("XDG_DATA_HOME", nullptr);
        const Variable home("HOME", nullptr);
        EXPECT_THAT([] { userDocumentsFolder(); },
                    ThrowsMessage<Failure>(HasSubstr("neither XDG_DATA_HOME nor HOME is set")));
    }
}

TEST(TemporaryFolder, LiesWhereTmpdirSaysAndInTheSystemsOwnWhenItIsEmpty) {
    const TemporaryFolder named;
    for (const auto& [value, place] : {std::pair{named.path().string(), named.path()}, {std::string(), "/tmp"}}) {
        const Variable tmpdir("TMPDIR", value.c_str());
        // Made after the guard and so removed before it, while TMPDIR still has the value under
        // test.
        const TemporaryFolder folder;
        EXPECT_EQ(folder.path().parent_path(), place) << value;
        EXPECT_TRUE(std::filesystem::is_directory(folder.path())) << value;
    }
}

} // namespace
} // namespace dz
