/*
 * Plays each file of the fuzzer's directory through one shared SaveTrial, and names the file whose
 * run fails.
 */
#include "fuzz/SaveTrial.h"

#include "platform/files/Files.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(SaveTrial, PlaysTheFuzzersSeedsAndFindings) {
    SaveTrial trial;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/fuzz/save")))
        EXPECT_TRUE(trial.run(*readFileIfPresent(entry.path()))) << entry.path();
}

} // namespace
} // namespace dz
