#include "model/SaveFile.h"

#include "app/Config.h"
#include "platform/core/Failure.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace dz {
namespace {

// The build signs the template as it is written by hand, with the check that the game makes of it, so that a slip
// fails the build by the line of the source that holds it, where the game could only blame the one line of the signed
// file, or never saw it at all.
TEST(SaveTemplate, IsSignedAsTheGameReadsItOrRefusedByItsLine) {
    TestRuntime test;
    const Config config = loadConfig(test.files);
    const std::string source = *readFileIfPresent(sourcePath("content/settings/saveDataTemplate.json"));
    EXPECT_EQ(signSaveTemplate("saveDataTemplate.json", source, config.checksumTokens),
              test.files.read(Folder::Resource, "saveDataTemplate.json"));

    const struct {
        std::string from, to; // the first `from` of the source becomes `to`
        const char* refusal;
    } cases[] = {
        {"\"levelsPlayed\"", "\"levelsplayed\"",
         "the game knows no \"levelsplayed\" in saveData: write \"levelsPlayed\", the nearest name that it knows"},
        {"\"musicEnabled\": true", "\"musicEnabled\": \"false\"",
         "gameSettings.musicEnabled must be true or false, not the text \"false\""},
        {"\"totalScrap\": 0", "\"totalScrap\": null", "saveData.totalScrap must be a whole number, not null"},
        {"\"language\": \"en\"", "\"language\": \"de\"",
         "gameSettings.language is no language that the game has: write en, es, pt or fr"},
        {"\"noADs\"", "\"noAds\"",
         "upgrades.noAds names no upgrade that the game has: write \"noADs\", the nearest, or take it out"},
    };
    for (const auto& [from, to, refusal] : cases) {
        const std::size_t at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        const std::string edited = std::string(source).replace(at, from.size(), to);
        const auto line = std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
        EXPECT_THAT([&] { signSaveTemplate("settings/saveDataTemplate.json", edited, config.checksumTokens); },
                    testing::ThrowsMessage<Failure>(
                        testing::StartsWith(fmt::format("settings/saveDataTemplate.json:{}: {}", line, refusal))))
            << to;
    }
}

} // namespace
} // namespace dz
