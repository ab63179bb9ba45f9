/*
 * Runs the whole game through a Driver, without a player, and checks the ways to steer it: input
 * scripts, starting at a chosen level, and the folder for saved progress. A script is parsed when
 * it is constructed and acts only in playAll, so mistakes in its text and mistakes in its timing
 * show up at different moments. Listeners on the runtime note what arrives and in which frame.
 */
#include "drive/Driver.h"

#include "app/App.h"
#include "drive/EnterLevel.h"
#include "drive/InputScript.h"
#include "game/LevelDetails.h"
#include "model/GameData.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>

namespace dz::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(InputScript, EachLineActsInItsOwnFrame) {
    const TemporaryFolder folder;
    Driver driver;
    Runtime& runtime = driver.runtime();
    std::vector<std::string> heard;
    const Scope scope;
    runtime.input().keyed.connect(scope, [&](KeyEvent& event) {
        heard.push_back(fmt::format("{} {}", runtime.frameCount(), nameOf(event.key)));
    });
    // The answer is the button's number counted from 1, so OF COURSE gives 2; 0 would mean that no
    // button was chosen.
    runtime.services().showAlert({"ASK", "WELL?", {"NO", "OF COURSE"}, [&](std::optional<int> button) {
                                      heard.push_back(fmt::format("button {}", button.value_or(0)));
                                  }});

    const std::string shot = folder.path() / "my shot.png";
    // Lines act by frame number, not by their place in the text, but the two for frame 3 keep
    // their order: the alert is answered before z is heard. Comments, an empty line and a carriage
    // return must do no harm, and the names of the button and of the picture contain spaces.
    InputScript script("# out of order\n5 key left down\r\n\n3 alert OF COURSE # yes\n3 key z down\n6 app exit\n"
                       "2 shot " +
                           shot,
                       "route");
    script.playAll(driver);

    EXPECT_THAT(heard, ElementsAre("button 2", "3 z", "5 left"));
    EXPECT_EQ(PngCodec().load(shot).width, 640);
    EXPECT_TRUE(runtime.isExitRequested());
}

TEST(InputScript, ABadLineIsNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {"x key a down", "\"x\""},
        {"0 key a down", "count from 1"},
        {"1 jump", "\"jump\""},
        {"1 key f13 down", "\"f13\""},
        {"1 key a", "down|up"},
        {"1 key a up now", "\"now\""},
        {"1 touch 1 began 4 nan", "\"nan\""},
        {"1 touch 1 held 4 4", "\"held\""},
        {"1 shot", "file name"},
    };
    for (const auto& [line, culprit] : cases) {
        EXPECT_THAT([text = "\n" + line] { InputScript(text, "route"); },
                    ThrowsMessage<Failure>(testing::AllOf(testing::StartsWith("route:2: "), HasSubstr(culprit))));
    }
    Driver driver;
    EXPECT_THAT([&] { InputScript("2 alert OK", "route").playAll(driver); },
                ThrowsMessage<Failure>(HasSubstr("route:1: no alert")));
}

TEST(Driver, EnteringALevelGivesWhatComesBeforeItAndNoMore) {
    Driver driver({.level = parseLevel("1-2")});
    const LevelDetails details(driver.app());
    EXPECT_TRUE(details.isCompleted(1, 1));
    EXPECT_FALSE(details.isCompleted(1, 2));
    EXPECT_FALSE(driver.app().upgrades().hasItem(Ability::Grapple));

    // 4-1 is a well-formed name, so parseLevel accepts it and the Driver refuses it. The texts
    // below already fail in parseLevel.
    EXPECT_THAT([] { Driver({.level = parseLevel("4-1")}); }, ThrowsMessage<Failure>(HasSubstr("4-1")));
    for (const char* text : {"1", "1-", "-1", "1-2-3", "w1-l2"})
        EXPECT_THROW(parseLevel(text), Failure) << text;
}

TEST(Driver, ProgressGoesToTheFolderNamedAtStartWhereverItsLinkLeadsLater) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path first = folder.path() / "first", second = folder.path() / "second",
                   profile = folder.path() / "profile";
    fs::create_directories(first);
    fs::create_directories(second);
    // The target is relative, so it is looked up beside the link, in the temporary folder.
    fs::create_symlink("first", profile);
    Driver driver({.launch = {.documents = profile.string()}});
    const std::optional<std::string> started = readFileIfPresent(first / "saveData.json");
    ASSERT_TRUE(started);

    fs::remove(profile);
    fs::create_symlink("second", profile);
    // Changes the progress, so that the save made on suspension differs from the one made at the
    // start. Had the link been followed again, that save would land in the second folder.
    driver.app().gameData().saveData.totalScrap += 5;
    driver.runtime().system.emit(SystemEvent::ApplicationSuspend);
    EXPECT_NE(readFileIfPresent(first / "saveData.json"), started);
    EXPECT_TRUE(fs::is_empty(second));
}

} // namespace
} // namespace dz::drive
