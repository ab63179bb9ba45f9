/*
 * Checks the settings, the debug dump, the device's identity and the application's answers to
 * system events, all on a test runtime. The settings tests rewrite settings.json in the test's
 * files and then load it, so the change has to be written before the config or the App is created.
 * The App tests send events and key presses through the runtime and then look at the scenes, the
 * saved file and the printed lines.
 */
#include "app/Config.h"
#include "app/DebugDump.h"
#include "app/Device.h"
#include "app/SceneNames.h"
#include "model/GameData.h"
#include "model/SaveFile.h"
#include "network/InAppAds.h"
#include "platform/core/Failure.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "support/TestApp.h"
#include "util/Upgrades.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::HasSubstr;

struct ResizeCounter : Scene {
    using Scene::Scene;
    void onResize() override { ++resizes; }
    int resizes = 0;
};

// Going to this name now builds a counter. The factory keeps a reference to the runtime, so the
// runtime must outlive it.
void defineCounter(Runtime& runtime, const char* name) {
    runtime.scenes().define(name, [&runtime] { return std::make_unique<ResizeCounter>(runtime); });
}

TEST(Config, ContentSizeFollowsTheDevice) {
    // Some screens get a whole number of pixels to a unit, as 1536 / 384 = 4. Others are 320 units
    // wide with the height in proportion: 1242 / 320 = 3.88125, and 2208 / 3.88125 = 568.89. The
    // expected heights are rounded to two decimals, hence the tolerance of 0.01.
    const struct {
        int pixelWidth, pixelHeight;
        Size content;
    } cases[] = {{320, 480, {320, 480}},      {640, 960, {320, 480}},     {750, 1334, {375, 667}},
                 {1080, 1920, {360, 640}},    {1536, 2048, {384, 512}},   {480, 800, {320, 533.33}},
                 {1242, 2208, {320, 568.89}}, {1125, 2436, {320, 692.91}}};
    for (const auto& [pixelWidth, pixelHeight, content] : cases) {
        const ContentSettings settings = contentSettingsFor(pixelWidth, pixelHeight);
        EXPECT_NEAR(settings.width, content.width, 0.01) << pixelWidth;
        EXPECT_NEAR(settings.height, content.height, 0.01) << pixelWidth;
    }
}

TEST(Config, ABadSettingIsNamed) {
    TestRuntime test;
    const std::string good = test.files.read(Folder::Resource, "settings.json");
    // Each row holds a text of the good settings, what replaces it, and a part of the message that
    // must follow. The message gives the path to the setting with indices from 0. The total of
    // 2147483648 is one more than the largest int the message allows.
    const std::string cases[][3] = {
        {"\"port\": 80", "\"port\": \"80\"", "internetVerifiction.port must be a whole number"},
        {"\"port\": 80", "\"port\": 80, \"port\": 81",
         "settings.json: the name \"port\" is given twice in internetVerifiction, the second time at line"},
        {"\"levelOpenToken\"", "\"other\"", "persistence.checksumTokens.levelOpenToken is missing"},
        {"\"totalGears\": 3", "\"totalGears\": 2147483648",
         "worlds[0].levels[0].totalGears must be a whole number from 0 to 2147483647"},
        {"\"factorySlow\"", "\"polka\"", "worlds[1].defaultBackgroundMusicAsset"},
        {"{", "", "settings.json"},
        {"{", "\xFF\xFE{", "settings.json: it is in UTF-16: save it as UTF-8"},
        {"\"factorySlow\"",
         "\"f\xE1"
         "ctorySlow\"",
         "settings.json: it is not UTF-8 at line"},
        {"\"saveData.json\"", "\"../../escape.json\"", "saveFileName must be a file's path inside the documents"},
        {"\"FACTORY\"", "\"F\u00c4BRIK\"", "worlds[1].worldName: no font has the \"\u00c4\" of \"F\u00c4BRIK\""},
        {"\"FRENCH\"", "\"FRENCH\\t\"", "languages[3].languageName: no font has the \"<U+0009>\""},
        {"\"MINE\"", "\"MINE \\u2603\"", "worlds[2].worldName: no font can draw U+2603"},
        {"\"MINE\"", "\"MINE \\u201C\"",
         "worlds[2].worldName: no font can draw U+201C in \"MINE \u201C\": write it with"},
        {"\"JUNKYARD\"", "\"JUNK{YARD\"", "worlds[0].worldName: \"{YARD\" is left open: close it with }"},
        {"\"SPANISH\"", "\"{azul}SPANISH\"", "languages[1].languageName: \"{azul}\" names no colour"},
    };
    for (const auto& [from, to, complaint] : cases) {
        // Each case changes the first match in a fresh copy of the good settings, so faults do not
        // add up. If the settings no longer hold the text, `replace` throws std::out_of_range
        // here, so a row has to be kept in step with the file.
        test.files.write(Folder::Resource, "settings.json",
                         std::string(good).replace(good.find(from), from.size(), to));
        EXPECT_THAT([&] { loadConfig(test.files); }, testing::ThrowsMessage<Failure>(HasSubstr(complaint)));
    }
}

TEST(Config, ListPricesAndAdvertIdsAreThoseOfTheDevice) {
    TestRuntime test("iphone");
    std::string settings = test.files.read(Folder::Resource, "settings.json");
    // Inserts both prices straight after the brace that opens the entry of "parts500". The iPhone
    // must then pick the first of them, while Parts1000, which is given none here, has no price.
    settings.insert(settings.find('{', settings.find("\"parts500\"")) + 1,
                    R"("applePrice": "$1", "googlePrice": "$2",)");
    test.files.write(Folder::Resource, "settings.json", settings);
    const App app(test.runtime);
    EXPECT_EQ(app.upgrades().getPrice(Product::Parts500), "$1");
    EXPECT_EQ(app.upgrades().getPrice(Product::Parts1000), std::nullopt);
    EXPECT_EQ(app.ads().getNetworkID("admob"), "apple-default");
    EXPECT_EQ(app.ads().getAdID("admob", AdPlacement::DeathScreen), "apple-deathScreen");
    EXPECT_EQ(app.ads().getNetworkID("other"), std::nullopt);
}

TEST(Config, ANameIsReadInTheFontsBytes) {
    TestRuntime test;
    std::string settings = test.files.read(Folder::Resource, "settings.json");
    // The 9 is the length of the replaced text: seven letters and two quotes.
    settings.replace(settings.find("\"FACTORY\""), 9, "\"F\u00c1BRICA D\u2019\u0152UVRES\"");
    test.files.write(Folder::Resource, "settings.json", settings);
    // The name is held with one byte to a character, as in Windows-1252: U+00C1 becomes C1, U+2019
    // becomes 92 and U+0152 becomes 8C. The literal is split after C1 because the B that follows
    // would otherwise be read as another hex digit.
    EXPECT_EQ(loadConfig(test.files).worlds.at(1).worldName, "F\xC1"
                                                             "BRICA D\x92\x8CUVRES");
}

TEST(DebugDump, WalksARecordThatHoldsItselfOnce) {
    std::vector<std::string> lines;
    const Log log{.isPrinting = true, .onPrint = [&](std::string_view line) { lines.emplace_back(line); }};
    DebugRecord record{{{"hp", 3}, {"pose", "run"}}};
    // The entry can be added only once the record exists, since it holds the record's own address.
    record.entries.emplace_back("me", &record);
    print_r(log, &record);
    const std::string id = fmt::format("record: {}", static_cast<void*>(&record));
    // The second meeting with the same address prints a starred reference in place of the entries,
    // which is what ends the recursion.
    EXPECT_THAT(lines, testing::ElementsAre(id + " {", "  [hp] => 3", "  [pose] => \"run\"", "  [me] => " + id + " {",
                                            "            *" + id, "          }", "}", ""));
}

TEST(Device, IsToldByItsModelName) {
    const Device tablet({.model = "iPad"}), kindle({.model = "KFTT"}), other({.model = "Desktop"});
    // A Kindle counts as Android but not as Google, and a model that is neither Apple's nor a
    // Kindle counts as both.
    EXPECT_TRUE(tablet.isApple && tablet.isIPad && !tablet.isAndroid && !tablet.isGoogle);
    EXPECT_TRUE(kindle.isAndroid && kindle.isKindleFire && !kindle.isGoogle);
    EXPECT_TRUE(other.isAndroid && other.isGoogle && !other.isApple);
}

TEST(App, HidesAndroidsBarsAsItsVersionAllows) {
    EXPECT_EQ(TestApp("android").runtime.services().systemUi.barMode, SystemBarMode::ImmersiveSticky);
    EXPECT_EQ(TestApp("kindle").runtime.services().systemUi.barMode, SystemBarMode::ImmersiveSticky);
    EXPECT_EQ(TestApp("small").runtime.services().systemUi.barMode, SystemBarMode::LowProfile);
}

TEST(App, AnswersTheApplicationsEvents) {
    TestRuntime test;
    App app(test.runtime);
    defineCounter(test.runtime, scene::kSplash);
    defineCounter(test.runtime, scene::kOptionsMenu);
    // A suspend can arrive before the start, and it must not write a save file then.
    test.runtime.system.emit(SystemEvent::ApplicationSuspend);
    EXPECT_FALSE(test.files.exists(Folder::Documents, "saveData.json")) << "there is nothing to save before the start";

    test.runtime.system.emit(SystemEvent::ApplicationStart);
    EXPECT_EQ(app.scenes().currentName(), scene::kSplash);
    test.press(Key::Back);
    EXPECT_FALSE(test.runtime.isExitRequested());

    app.scenes().showOverlay(scene::kOptionsMenu);
    test.runtime.system.emit(SystemEvent::ApplicationResume);
    // The overlay and the scene beneath it are both told of the resume. The count of exactly 1
    // also shows that neither the start nor opening the overlay resized them.
    EXPECT_EQ(static_cast<ResizeCounter*>(app.scenes().current())->resizes, 1);
    EXPECT_EQ(static_cast<ResizeCounter*>(app.scenes().overlay())->resizes, 1);

    for (const SystemEvent event : {SystemEvent::ApplicationSuspend, SystemEvent::ApplicationExit}) {
        // The total goes up before each event, so the check after the exit cannot pass on the file
        // that the suspend has written.
        const int parts = ++app.gameData().saveData.totalScrap;
        test.runtime.system.emit(event);
        EXPECT_EQ(decodeUnsignedSave(test.files.read(Folder::Documents, "saveData.json")).saveData.totalScrap, parts);
    }
}

TEST(App, DebugModeSavesScreenshotsAndLogsMemory) {
    TestRuntime test;
    Config config = loadConfig(test.files);
    // Debug mode is set in the config before the App receives it.
    config.debugMode = true;
    App app(test.runtime, config);
    defineCounter(test.runtime, scene::kSplash);
    test.runtime.system.emit(SystemEvent::ApplicationStart);
    test.press(Key::X);
    // The picture is 1280 wide, although the file's name puts 720 first.
    EXPECT_EQ(test.codec.load(test.files.locate(Folder::Documents, "720x1280_33.png")).width, 1280);
    test.wait(10000);
    EXPECT_THAT(test.printed, testing::Contains(HasSubstr("MEMORY = ")));
}

} // namespace
} // namespace dz
