/*
 * Checks how the game's save is written, read back, refused and replaced, with real files in the
 * test's own folders. A test mostly plays a little and saves, edits the text or the file on disk,
 * loads again, and compares the game data, the reported messages and the files left behind. The
 * outcome depends on what was changed: damage that the checksum or a required field shows starts a
 * new game and sets the old file aside, while a bad field that the checksum does not cover costs
 * only its own value. Others cover the template, the settings, failed writes and a process killed
 * while saving.
 */
#include "util/DataManager.h"

#include "app/Config.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/services/Services.h"
#include "support/TestApp.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace dz {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Replaces the first match only and leaves the caller's text alone. If the text to replace is
// absent, find() gives npos and replace() throws, so a test whose edit no longer fits the save
// fails instead of passing on an unchanged file.
std::string edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

struct Save : testing::Test, TestApp {
    DataManager& manager = app.dataManager();
    GameData& data = app.gameData();
    // A copy of the data as the start of the app left it, taken before a test body changes
    // anything. It is what a new game must equal.
    const GameData fresh = data;

    std::string onDisk() const { return files.read(Folder::Documents, "saveData.json"); }
    void loadFrom(std::string_view text) {
        files.write(Folder::Documents, "saveData.json", text);
        manager.load();
    }
    // Gathers the contents of the regular files beside the save and not their names, so a test can
    // ask whether a text survived without knowing what it was renamed to.
    std::vector<std::string> documents() const {
        std::vector<std::string> contents;
        for (const auto& entry :
             fs::directory_iterator(files.locate(Folder::Documents, "saveData.json").parent_path())) {
            if (entry.is_regular_file()) contents.push_back(*readFileIfPresent(entry.path()));
        }
        return contents;
    }
    // Sets values that differ from a new game in many parts of the save, so that a field which is
    // lost or reset shows up in a comparison. Returns the text written, as the raw material for
    // edits.
    std::string playAndSave() {
        app.upgrades().buyItem(Ability::Grapple);
        data.gameSettings.language = "fr";
        data.saveData.totalScrap = 120;
        data.saveData.levelsPlayed = 7;
        data.saveData.currentItem = Ability::None;
        data.saveData.worlds[0].levels = {{0, true}, {1, false, 2, {GearStatus::Found, GearStatus::NotFound}, 4, 45.5}};
        data.controls.jumpButton = {100, 110};
        // The level number lives in the app. Saving puts it into the save data, and loading hands
        // it back to the app.
        app.currentLevelNumber = 4;
        manager.save();
        return onDisk();
    }
};

TEST(Checksum, FollowsItsLopsidedRules) {
    // Shows what goes into the checksum text. An item that is not owned leaves only its token,
    // while an upgrade leaves its name even when false. The scrap follows with no separator. The
    // levels' own numbers 0, 1, 5, 6 and 7 do not appear: the tokens are followed by 1, 1, 2, 2
    // and 3. A change to any of this would make existing saves fail their check.
    const GameData record{
        .saveData = {.totalScrap = 120,
                     .worlds = {{1, {{0, true}, {1, false}}}, {3, {{5, false}, {6, false}, {7, true}}}}},
        .items = {{"grapple", true}, {"circularPunch", false}},
        .upgrades = {{"noADs", false}},
    };
    EXPECT_EQ(checksumText(record, {"<i+>", "<i->", "<u+>", "<u->", "<l+>", "<l->"}),
              "<i-><i+>grapple<u->noADs3120<l+>1<l->1<l->2<l->2<l+>3");
}

TEST_F(Save, FirstRunWritesTheTemplateWithDefaultControls) {
    // Nothing is done here first: the fixture's own start was the first run and has already
    // written the file.
    EXPECT_THAT(reported, testing::IsEmpty());
    EXPECT_EQ(decodeSave(onDisk(), app.config().checksumTokens), data);
    EXPECT_EQ(data.controls, defaultControls(app.edges().size()));
    // The first point is the screen size itself. The others are set off from that corner: 436 is
    // 480 - 44 and 280 is 320 - 40, then 80 further up and 88 further left.
    EXPECT_EQ(defaultControls({480, 320}), (ControlLayout{{480, 320}, {436, 280}, {436, 200}, {348, 280}}));
}

TEST_F(Save, ComesBackAsItWasWritten) {
    playAndSave();
    // The data is emptied and the level number zeroed, so load() has to bring both back and cannot
    // pass by leaving them as they were.
    const GameData saved = std::exchange(data, {});
    app.currentLevelNumber = 0;
    manager.load();
    EXPECT_EQ(data, saved);
    EXPECT_EQ(app.currentLevelNumber, 4);
    EXPECT_EQ(app.upgrades().getTotalItems(), 1);
}

TEST_F(Save, ADamagedOneStartsANewGameAndSurvivesOnDisk) {
    const std::string good = playAndSave();
    // Signs the record after the change, so the checksum fits and only the check of the value's
    // range can refuse it.
    const auto signedWith = [&](int hearts, int parts) {
        GameData record = data;
        record.saveData.totalHearts = hearts;
        record.saveData.totalScrap = parts;
        return encodeSave(record, app.config().checksumTokens);
    };
    // Pairs of a save text and a part of the reason that must be reported. Places are counted from
    // 1: in the second line of the "x" case two spaces, "a" in quotes and a space fill columns 1
    // to 6, which puts x at column 7. 1e300 still fits a double and is refused for its field,
    // while 1e400 does not and fails in the reading.
    const std::string damaged[][2] = {
        {"", "it is empty"},
        {" \n\t", "it is empty"},
        {" {", "it is cut short after 2 bytes"},
        {"[]", "it is not a JSON object"},
        {std::string(100000, '['), "it nests lists and objects more than 32 deep"},
        {"\xff\xfe", "it is in UTF-16: save it as UTF-8"},
        {"{\"v\":\n  \"a\" x", "it is not valid JSON at line 2, column 7"},
        {good.substr(0, 40), "it is cut short after 40 bytes"},
        {edited(good, "\"totalScrap\":120", "\"totalScrap\":9999"), "checksum"},
        {edited(good, "\"totalScrap\":120", "\"totalScrap\":1e300"), "\"totalScrap\""},
        {edited(good, "\"totalScrap\":120", "\"totalScrap\":1e400"),
         "at line 1, column 730: the number 1e400 is too large to read"},
        {edited(good, "\"totalHearts\":3", "\"totalHearts\":\"3\""), "\"totalHearts\""},
        {signedWith(-5, 120), "\"totalHearts\" is missing, mistyped or out of range"},
        {signedWith(3, -100), "\"totalScrap\""},
        {edited(good, "\"steamPack\":false", "\"steamPack\":true"), "checksum"},
        {edited(good, "\"noADs\":false", "\"noADs\":true"), "checksum"},
        {edited(good, "\"completed\":false", "\"completed\":true"), "checksum"},
        {edited(good, "\"worlds\"", "\"planets\""), "\"worlds\""},
        {edited(good, "\"v\"", "\"w\""), "checksum"},
    };
    for (const auto& [text, reason] : damaged) {
        reported.clear();
        loadFrom(text);
        EXPECT_EQ(data, fresh) << text.substr(0, 80);
        EXPECT_THAT(reported,
                    testing::Contains(testing::AllOf(HasSubstr("saveData.json cannot be used"), HasSubstr(reason))));
    }
    reported.clear();
    loadFrom("{");
    EXPECT_THAT(reported, testing::Contains(testing::EndsWith("it is cut short after 1 byte")));

    // The matcher pairs every text with a file of its own, so this also shows that no backup was
    // written over an earlier one.
    std::vector<std::string> texts;
    for (const auto& [text, reason] : damaged)
        texts.push_back(text);
    EXPECT_THAT(documents(), testing::IsSupersetOf(texts));
}

TEST_F(Save, WhatIsNoFileIsSetAsideUnread) {
    const fs::path path = files.locate(Folder::Documents, "saveData.json");
    const fs::path folder = path.parent_path() / "synced";
    // Reading any of these as a file would go wrong: opening a pipe waits for a writer, /dev/zero
    // has no end, and a folder has no text. The kind must be known before the first read.
    const std::function<void()> putInPlace[] = {
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", path); },
        [&] {
            fs::create_directory(folder);
            fs::create_directory_symlink(folder, path);
        },
    };
    for (const auto& put : putInPlace) {
        // Writes a proper save again, as the round before left a new game in its place.
        playAndSave();
        fs::remove(path);
        put();
        reported.clear();
        manager.load();
        EXPECT_EQ(data, fresh);
        // Exactly two messages: why the file was refused, and where it went.
        EXPECT_THAT(reported, testing::ElementsAre(testing::AllOf(HasSubstr("saveData.json cannot be used"),
                                                                  HasSubstr("not a regular file")),
                                                   HasSubstr("The old save is kept as")));
        EXPECT_EQ(decodeSave(onDisk(), app.config().checksumTokens), fresh);
    }
    // The backups are numbered in the order of the rounds, each taking the next free number. For
    // the two links it is the link itself that was renamed, not what it points to.
    EXPECT_EQ(fs::status(path.string() + ".1.bak").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(path.string() + ".2.bak"));
    EXPECT_TRUE(fs::is_symlink(path.string() + ".3.bak"));
    EXPECT_TRUE(fs::is_directory(folder)) << "a linked folder stays where it is";
}

TEST_F(Save, ADamagedLinkedOneIsSetAsideWhereItLiesAndTheLinkStays) {
    const fs::path path = files.locate(Folder::Documents, "saveData.json");
    const fs::path synced = path.parent_path() / "synced/saveData.json";
    playAndSave();
    fs::remove(path);
    // The link leads to a regular file this time, so the damaged text is set aside beside the
    // target. The link stays in place and the new save is written through it, which keeps a synced
    // folder in use.
    writeFile(synced, "{");
    fs::create_symlink(synced, path);
    reported.clear();
    manager.load();
    EXPECT_EQ(data, fresh);
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("saveData.json cannot be used"),
                                               testing::EndsWith("kept as " + synced.string() + ".1.bak")));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readFileIfPresent(synced.string() + ".1.bak"), "{");
    EXPECT_EQ(decodeSave(*readFileIfPresent(synced), app.config().checksumTokens), fresh);
}

TEST_F(Save, ABadFieldOutsideTheChecksumCostsOnlyThatField) {
    // None of these fields is part of the checksum, so the edited text is still accepted and each
    // bad field falls back alone. A language of the wrong type becomes "en", for example, and a
    // negative number of attempts becomes 0.
    std::string text = playAndSave();
    GameData expected = data;
    text = edited(text, "\"language\":\"fr\"", "\"language\":7");
    text = edited(text, "\"musicEnabled\":true,", "");
    text = edited(text, "\"levelsPlayed\":7", "\"levelsPlayed\":[]");
    text = edited(text, "\"currentLevelNumber\":4", "\"currentLevelNumber\":40");
    text = edited(text, "\"bestTimeInSec\":45.5", "\"bestTimeInSec\":\"fast\"");
    text = edited(text, "\"waterFound\":4.0", "\"waterFound\":-4.0");
    // The first match is level 0, which has no best time. A time of -0.0 is not taken for one, so
    // nothing is expected to change there.
    text = edited(text, "\"numberOfAttempts\":0", "\"numberOfAttempts\":0,\"bestTimeInSec\":-0.0");
    text = edited(text, "\"numberOfAttempts\":2", "\"numberOfAttempts\":-2");
    text = edited(text, "\"jumpButtonX\":100.0", "\"jumpButtonX\":5000");
    text = edited(text, "\"itemButtonY\"", "\"other\"");
    loadFrom(text);

    expected.gameSettings.language = "en";
    expected.saveData.levelsPlayed = 0;
    expected.saveData.currentLevelNumber = fresh.saveData.currentLevelNumber;
    expected.saveData.worlds[0].levels[1].bestTimeInSec.reset();
    expected.saveData.worlds[0].levels[1].waterFound.reset();
    expected.saveData.worlds[0].levels[1].numberOfAttempts = 0;
    // Only x falls back to the default; y keeps the 110 that was saved.
    expected.controls.jumpButton.x = fresh.controls.jumpButton.x;
    EXPECT_EQ(data, expected);
}

// A count at the most that the reader takes stays there, and a save that would be refused is not written at all.
TEST_F(Save, NeverWritesWhatTheNextStartWouldRefuse) {
    constexpr int kMost = 1'000'000'000;
    playAndSave();
    data.saveData.totalScrap = kMost + 390;
    data.saveData.levelsPlayed = kMost + 7;
    data.saveData.worlds[0].levels[1].numberOfAttempts = kMost + 2;
    // Saving caps the three counts at kMost, so 1,000,000,390 comes back as 1,000,000,000, and
    // nothing is reported about it.
    ASSERT_TRUE(manager.save());
    manager.load();
    EXPECT_THAT(reported, testing::IsEmpty());
    EXPECT_EQ(data.saveData.totalScrap, kMost);
    EXPECT_EQ(data.saveData.levelsPlayed, kMost);
    EXPECT_EQ(data.saveData.worlds[0].levels[1].numberOfAttempts, kMost);

    const std::string before = onDisk();
    // The language alone is as long as the largest document allowed, so the whole save must exceed
    // the limit. The file written before has to stay as it was.
    data.gameSettings.language = std::string(kLargestDocumentBytes, 'x');
    EXPECT_FALSE(manager.save());
    EXPECT_EQ(onDisk(), before);
    ASSERT_TRUE(runtime.services().alert());
    EXPECT_THAT(runtime.services().alert()->message, HasSubstr("Cannot write saveData.json: it would hold"));
}

// What no level reads is not carried into the next save: a world that the campaign lacks, a level that repeats one,
// and gears beyond a level's own, which the world map would count.
TEST_F(Save, KeepsOnlyTheRecordsOfTheCampaign) {
    const std::string good = playAndSave();
    std::string emptyLevels = "{}";
    for (int level = 1; level < 18100; ++level)
        emptyLevels += ",{}";
    std::string gears = "\"found\"";
    for (int gear = 1; gear < 103; ++gear)
        gears += ",\"found\"";
    // The added world goes in ahead of the real one and has its number in front of its levels. The
    // edit below that looks for the end of world 1 therefore cannot match it.
    std::string text =
        edited(good, "\"worlds\":[", "\"worlds\":[{\"worldNumber\":4,\"levels\":[" + emptyLevels + "]},");
    text = edited(text, "\"gearStatus\":[\"found\",\"notFound\"]", "\"gearStatus\":[" + gears + "]");
    // Adds a second level 1 and a level 12 to world 1; neither may come through the load.
    text = edited(text, "],\"worldNumber\":1}", ",{\"levelNumber\":1},{\"levelNumber\":12}],\"worldNumber\":1}");
    // The 5 skips the characters of "v":" to reach the value, which is 32 characters long. The
    // checksum is worked out anew from the edited text, read without a check of its signature, so
    // that the load gets past the checksum and has to sort out the records itself.
    const std::size_t checksum = text.find("\"v\":\"") + 5;
    text.replace(checksum, 32, generateChecksum(decodeUnsignedSave(text), app.config().checksumTokens));
    loadFrom(text);
    EXPECT_THAT(reported, testing::IsEmpty());
    ASSERT_EQ(data.saveData.worlds.size(), 1);
    ASSERT_EQ(data.saveData.worlds[0].levels.size(), 2);
    EXPECT_EQ(data.saveData.worlds[0].levels[0].levelNumber, 0);
    // Of the 103 gears written, the three that belong to the level remain.
    EXPECT_EQ(data.saveData.worlds[0].levels[1].gearStatus, std::vector(3, GearStatus::Found));

    ASSERT_TRUE(manager.save());
    // Saving again drops the 18,100 empty levels and the surplus gears, so the file is back near
    // its first size.
    EXPECT_LT(onDisk().size(), good.size() + 100);
    manager.load();
    EXPECT_THAT(reported, testing::IsEmpty());
}

// The template is held to the upgrades of this build, a save is not: one that an earlier build wrote keeps its
// upgrades, which its checksum covers, whatever their names.
TEST_F(Save, KeepsTheUpgradesThatAnEarlierBuildGaveIt) {
    // Two of the names differ only in the case of one letter, and both must be kept apart through
    // a load and a save.
    std::string text = edited(playAndSave(), "\"upgrades\":{\"noADs\":false}",
                              "\"upgrades\":{\"noADs\":true,\"noAds\":false,\"starterPack\":true}");
    const std::size_t checksum = text.find("\"v\":\"") + 5;
    text.replace(checksum, 32, generateChecksum(decodeUnsignedSave(text), app.config().checksumTokens));
    loadFrom(text);
    const GameData::Flags upgrades{{"noADs", true}, {"noAds", false}, {"starterPack", true}};
    EXPECT_THAT(reported, testing::IsEmpty());
    EXPECT_EQ(data.upgrades, upgrades);
    ASSERT_TRUE(manager.save());
    manager.load();
    EXPECT_THAT(reported, testing::IsEmpty());
    EXPECT_EQ(data.upgrades, upgrades);
}

TEST_F(Save, ResetKeepsSettingsAndTheSecondShowings) {
    playAndSave();
    // Nearly all flags are set, so one that clear() should drop but keeps would come out true in
    // the comparison.
    data.gameSettings = {"pt", false, true, true, true, true, true, true, true};
    manager.clear(true);
    GameData expected = fresh;
    expected.gameSettings = {
        .language = "pt", .soundEnabled = true, .heartTutorialShown2 = true, .itemTutorialShown2 = true};
    // Read from the disk, as clear() must write the new game and not just change the data in
    // memory.
    EXPECT_EQ(decodeUnsignedSave(onDisk()), expected);
}

// As a refused settings file does, a refused template gives way to the one that the game was built with, signed with
// the settings' tokens: a new game is the same, the save is read as ever, and neither file is touched. The alert says
// that the save is kept, or that a new game begins where there is none.
TEST_F(Save, ARefusedTemplateGivesWayToTheOneTheGameWasBuiltWith) {
    const std::string before = playAndSave();
    const GameData saved = data;
    const std::string good = files.read(Folder::Resource, "saveDataTemplate.json");
    const struct {
        std::string from, to;
        const char* refusal;
        // Only the last case turns this off: with no save to keep, the alert has to say that a new
        // game begins.
        bool hasSave = true;
    } cases[] = {
        {"\"totalScrap\":0", "\"totalScrap\":1", "saveDataTemplate.json cannot be used: "},
        {"\"grapple\"", "\"grapel\"", "saveDataTemplate.json:1: items.grapel names no ability that the game has"},
        {"\"language\":\"en\"", "\"language\":\"de\"", "saveDataTemplate.json:1: gameSettings.language is no language"},
        {"\"totalHearts\":3", "\"totalHearts\":\"3\"",
         "saveDataTemplate.json:1: saveData.totalHearts must be a whole number"},
        {good, "", "saveDataTemplate.json: "},
        {"\"grapple\"", "\"grapel\"", "saveDataTemplate.json:1: items.grapel names no ability that the game has",
         false},
    };
    for (const auto& [from, to, refusal, hasSave] : cases) {
        SCOPED_TRACE(to);
        // In the case where the text to replace is the whole template, this gives an empty file.
        const std::string edit = edited(good, from, to);
        files.write(Folder::Resource, "saveDataTemplate.json", edit);
        if (!hasSave) fs::remove(files.locate(Folder::Documents, "saveData.json"));
        reported.clear();
        // A second app on the same runtime reads the edited template at its start, while the
        // fixture's own app has long since loaded the good one.
        App second(runtime);
        second.startServices();
        ASSERT_THAT(second.dataManager().templateRefusal(), testing::Optional(testing::StartsWith(refusal)));
        const std::string why = *second.dataManager().templateRefusal();
        EXPECT_THAT(reported, testing::ElementsAre(why));
        const Alert* alert = runtime.services().alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title, "THE SAVE TEMPLATE CANNOT BE USED");
        EXPECT_EQ(alert->message,
                  why + (hasSave ? ".\nYOUR SAVED GAME IS KEPT. A NEW GAME WOULD BEGIN WITH THE TEMPLATE THAT THE GAME "
                                   "WAS BUILT WITH."
                                 : ".\nA NEW GAME BEGINS WITH THE TEMPLATE THAT THE GAME WAS BUILT WITH."));
        // Closed here so that the alert found in the next round is that round's own.
        runtime.services().closeAlert(std::nullopt);
        EXPECT_EQ(second.gameData(), hasSave ? saved : fresh);
        if (hasSave) {
            EXPECT_EQ(onDisk(), before);
        }
        EXPECT_EQ(files.read(Folder::Resource, "saveDataTemplate.json"), edit);
        // A new game, once the old one is reset, is the one that the game was built with.
        second.dataManager().clear(false);
        EXPECT_EQ(second.gameData(), fresh);
        // The reset has overwritten the save, and one case removed it, so the next round gets the
        // first one back.
        files.write(Folder::Documents, "saveData.json", before);
    }
}

// The settings that the game goes on with name the save and sign it as those that it was built with did when the save
// was written, whatever else the refused file says.
TEST_F(Save, ARefusedSettingsFileLeavesTheSaveAsItWas) {
    const std::string before = playAndSave();
    const GameData saved = data;
    std::string settings = files.read(Folder::Resource, "settings.json");
    settings = edited(settings, "\"saveData.json\"", "\"another.json\"");
    settings = edited(settings, "\"k7Rq2VxB9m\"", "\"edited\"");
    // Only the debugMode edit is invalid. It makes the whole file refused, so the two valid edits,
    // to the save's name and to a token, must have no effect either.
    files.write(Folder::Resource, "settings.json", edited(settings, "\"debugMode\": false", "\"debugMode\": 0"));
    App second(runtime);
    second.startServices();
    EXPECT_THAT(second.settingsRefusal(),
                testing::Optional(HasSubstr("debugMode must be true or false, not the number 0")));
    EXPECT_EQ(second.gameData(), saved);
    EXPECT_TRUE(second.dataManager().save());
    // The same bytes again: had the edited token been used, the signature would differ.
    EXPECT_EQ(onDisk(), before);
    EXPECT_FALSE(files.exists(Folder::Documents, "another.json"));
}

TEST_F(Save, AFailedWriteIsReportedAndAnUnreadableFileIsNoFirstRun) {
    const fs::path path = files.locate(Folder::Documents, "saveData.json");
    fs::remove(path);
    // A folder that is not empty stands where the save belongs, so a file cannot take its place.
    fs::create_directories(path / "in the way");
    EXPECT_FALSE(manager.save());
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("not saved")));

    // Something is there, though it cannot be read, so it is set aside like a damaged save and not
    // passed over as if there were none.
    manager.load();
    EXPECT_THAT(reported, testing::Contains(HasSubstr("The old save is kept as")));
    EXPECT_EQ(decodeUnsignedSave(onDisk()), fresh);
}

// A player who started the game from a menu sees no terminal: he is told once, until a write succeeds again.
TEST_F(Save, AFailedWriteIsToldOnScreenOnceUntilOneSucceeds) {
    Services& services = runtime.services();
    const fs::path path = files.locate(Folder::Documents, "saveData.json");
    const fs::path elsewhere = path.parent_path() / "unmounted";
    fs::remove(path);
    // The link leads into a folder that does not exist, so a write through it fails until the
    // folder is made.
    fs::create_symlink(elsewhere / "saveData.json", path);
    // The second round shows that a successful save makes the next failure be told again. Four
    // failed saves thus give two alerts and two reports.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(manager.save());
        ASSERT_TRUE(services.alert());
        EXPECT_EQ(services.alert()->title, "THE GAME CANNOT BE SAVED");
        EXPECT_EQ(services.alert()->message, "Cannot write " + (elsewhere / "saveData.json").string() +
                                                 ": No such file or directory.\nPROGRESS IS NOT BEING KEPT.");
        services.closeAlert(1);
        EXPECT_FALSE(manager.save());
        EXPECT_FALSE(services.alert()) << "told again before a write succeeded";

        fs::create_directory(elsewhere);
        EXPECT_TRUE(manager.save());
        fs::remove_all(elsewhere);
    }
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("not saved"), HasSubstr("not saved")));
}

// The child saves without end until it is killed, and the parent then reads what is on the disk.
// The delay grows from 500 to 7,750 microseconds in 30 rounds, so the kill lands at different
// points of a write.
TEST_F(Save, BeingKilledWhileSavingLeavesAWholeFileAndADraftForTheNextStartToRemove) {
    pid_t killed = 0;
    for (int microseconds = 500; microseconds < 8000; microseconds += 250) {
        const pid_t child = killed = fork();
        ASSERT_GE(child, 0);
        while (child == 0) {
            // Changes the data so that one save differs from the next.
            ++data.saveData.totalScrap;
            manager.save();
        }
        usleep(microseconds);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing is still being written when the
        // file is read.
        waitpid(child, nullptr, 0);
        EXPECT_NO_THROW(decodeSave(onDisk(), app.config().checksumTokens));
    }
    // A kill may or may not leave a draft behind, so two are made here. They are named after the
    // last child, a process that has ended, and one lies in a subfolder, which the next start has
    // to clear as well.
    for (const char* file : {"saveData.json", "ledgers/store.json"})
        files.write(Folder::Documents, fmt::format("{}.{}.tmp", file, killed), "{");
    App next(runtime);
    next.startServices();
    for (const auto& entry : fs::recursive_directory_iterator(files.locate(Folder::Documents, ".")))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

} // namespace
} // namespace dz
