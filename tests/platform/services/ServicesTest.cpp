/*
 * Tests alerts, the activity indicator, web addresses, the local store, the local achievements and
 * the port probe against a test runtime. The fixture counts every key, touch and tap that gets
 * through to the game and collects answers and store events, so a test can tell both what a
 * service did and what it kept from the game. Store events and loaded achievements arrive only
 * with the next step, while ledgers are read and written as real files, which lets a second
 * service stand in for the next start.
 */
#include "platform/services/Services.h"

#include "platform/core/Descriptor.h"
#include "platform/display/Display.h"
#include "platform/input/Input.h"
#include "platform/services/SystemHost.h"
#include "platform/services/dialogs/AlertPanel.h"
#include "platform/services/local/LocalGameService.h"
#include "platform/services/local/LocalStore.h"
#include "support/TestRuntime.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace dz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Optional;

struct ServicesTest : testing::Test, TestRuntime {
    ServicesTest() {
        // One key press adds 2 to the count, for down and up. One tap adds 3: the touch that
        // begins, the touch that ends and the tap itself.
        runtime.input().keyed.connect(scope, [this](KeyEvent&) { ++heardByGame; });
        runtime.input().touched.connect(scope, [this](TouchEvent&) { ++heardByGame; });
        runtime.input().tapped.connect(scope, [this](TapEvent&) { ++heardByGame; });
    }

    void ask() {
        // Answers count the buttons from 1, so NO gives 1 and YES gives 2. An alert left by Back
        // gives no number.
        services.showAlert({"QUESTION", "WELL?", {"NO", "YES"}, [this](auto button) { answers.push_back(button); }});
    }

    std::unique_ptr<Store> openStore() {
        auto store = std::make_unique<LocalStore>(runtime);
        store->start([this](const Transaction& transaction) {
            // An event without a product ends in a space, as in "initialized ".
            events.push_back(fmt::format("{} {}", nameOf(transaction.state), transaction.productIdentifier));
        });
        return store;
    }

    Services& services = runtime.services();
    std::vector<std::optional<int>> answers;
    std::vector<std::string> events;
    int heardByGame = 0;
    // Declared last and so destroyed first: the listeners are gone before the counters they write
    // to.
    Scope scope;
};

// Points on the two buttons of the alert that ask() shows.
constexpr Vec2 kNo{270, 208};
constexpr Vec2 kYes{370, 208};

TEST_F(ServicesTest, AlertsTakeTurnsAndKeepTheirInputFromTheGame) {
    for (int i = 0; i < 4; ++i)
        ask();
    tap({5, 5});
    // A press that begins on one button and ends on the other answers nothing, and neither does
    // the tap beside the alert before it.
    runtime.input().postTouch(1, TouchPhase::Began, kNo);
    runtime.input().postTouch(1, TouchPhase::Ended, kYes);
    step();
    EXPECT_TRUE(answers.empty());

    // Each input answers the alert in front and brings up the next. Enter takes the first button,
    // Right moves to the second for Space to press, and Back closes the last without a choice.
    tap(kYes);
    press(Key::Enter);
    press(Key::Right);
    press(Key::Space);
    press(Key::Back);
    EXPECT_THAT(answers, ElementsAre(2, 1, 2, std::nullopt));
    EXPECT_EQ(heardByGame, 0);
    EXPECT_FALSE(runtime.isExitRequested());

    press(Key::A);
    EXPECT_EQ(heardByGame, 2);
}

TEST_F(ServicesTest, TheIndicatorBlocksInputButNotAnAlert) {
    ask();
    services.setActivityIndicator(true);
    tap(kNo);
    EXPECT_THAT(answers, ElementsAre(1));
    // The alert is gone, so this tap meets only the indicator, which swallows it.
    tap(kNo);
    EXPECT_EQ(heardByGame, 0);
    services.setActivityIndicator(false);
    tap(kNo);
    EXPECT_EQ(heardByGame, 3);
}

// Every achievement begun, with the two lines below them: not one gives way to "...", as on a taller screen.
TEST(AlertPanel, ALongListFitsTheSmallestScreen) {
    const auto ink = [](const Bitmap& plate) {
        return std::count(plate.pixels.begin(), plate.pixels.end(), 0xFFF4EBD9);
    };
    Alert list{.title = "ACHIEVEMENTS"};
    for (int i = 0; i < 27; ++i)
        list.message += "TAKE NO DAMAGE ON BOSS...DONE\n";
    const Bitmap plate = AlertPanel(list, {480, 320}).paint(0, false);
    EXPECT_LE(plate.width, 480);
    EXPECT_LE(plate.height, 320);
    // A line left out or cut short on the smaller screen would change the number of pixels in this
    // colour.
    EXPECT_EQ(ink(plate), ink(AlertPanel(list, {480, 400}).paint(0, false)));
}

// Lines closed up as far as they go still leave the tails of each clear of the next: a y's tail over a T would lose ink
// to it, where over another y it meets nothing.
TEST(AlertPanel, ClosedUpLinesKeepTheirTailsClearOfTheNext) {
    // Both orders put the same two letters on each line, so however many lines fit, the counts
    // agree unless a tail and the letter beneath it share pixels.
    const auto ink = [](const std::string& twoLines) {
        std::string message;
        for (int i = 0; i < 40; ++i)
            message += twoLines;
        const Bitmap plate = AlertPanel({.title = "SAVE", .message = message}, {480, 320}).paint(0, false);
        return std::count(plate.pixels.begin(), plate.pixels.end(), 0xFFF4EBD9);
    };
    EXPECT_EQ(ink("yT\nTy\n"), ink("yT\nyT\n"));
    EXPECT_EQ(ink("y\u00c9\n\u00c9y\n"), ink("y\u00c9\ny\u00c9\n"));
    EXPECT_EQ(ink("T\u00e7\n\u00e7T\n"), ink("T\u00e7\nT\u00e7\n"));
}

TEST_F(ServicesTest, AnAlertLongerThanTheScreenKeepsItsTitleAndItsButtonOnIt) {
    const Size screen = runtime.display().screen().content;
    for (const int folders : {80, 160, 400}) {
        std::string path;
        // The paths come to 710, 1490 and 3890 characters.
        for (int i = 0; i < folders; ++i)
            path += "/folder" + std::to_string(i);
        const Alert alert{"DAMAGED SAVE",
                          "IT IS KEPT AS " + path + "/saveData.json.1.bad",
                          {"OK"},
                          [this](auto button) { answers.push_back(button); }};
        const Bitmap plate = AlertPanel(alert, screen).paint(0, false);
        EXPECT_LE(plate.height, screen.height) << path.size();
        services.showAlert(alert);
        // The plate is centred on the screen, so this point lies 28 above its lower edge, on the
        // button. The tap also closes the alert, which would otherwise hold back the one of the
        // next round.
        tap({screen.width / 2, std::floor(screen.height / 2) + plate.height / 2.0 - 28});
    }
    EXPECT_THAT(answers, ElementsAre(1, 1, 1));
}

TEST(AlertPanel, WhatTheFontLacksIsReplacedAndALongPathBreaksAfterASlash) {
    const auto pixels = [](const std::string& message) {
        return AlertPanel({.title = "SAVE", .message = message}, {480, 320}).paint(0, false).pixels;
    };
    // A character without a glyph is spelled out by its code, a byte that is not valid UTF-8
    // becomes a question mark, and a tab becomes a space.
    EXPECT_EQ(pixels("\u65e5\xff\tX\u00a0\u00b5\u0080"), pixels("<U+65E5>? X<U+00A0><U+00B5><U+0080>"));
    EXPECT_EQ(pixels("THE CURLY QUOTE \u201d, THE BULLET \u2022"),
              pixels("THE CURLY QUOTE <U+201D>, THE BULLET <U+2022>"));
    // The first line ends after 27 characters, as the next folder would bring it to 46. The other
    // 38 go on the second line.
    EXPECT_EQ(pixels("/HOME/SOMEONE/.LOCAL/SHARE/A-RATHER-LONG-NAME/SAVEDATA.JSON.1.BAK"),
              pixels("/HOME/SOMEONE/.LOCAL/SHARE/\nA-RATHER-LONG-NAME/SAVEDATA.JSON.1.BAK"));
}

// A translator who slips an accent into a key sees it in the alert that quotes the key: every letter of Latin-1 is
// drawn as itself, with its accent, as are the signs that quote Spanish and French.
TEST(Canvas, EveryPrintableAsciiCharacterAndLatinLetterHasAGlyphOfItsOwnAndOnlyAccentsAndTailsLeaveTheirRows) {
    std::vector<std::string> characters;
    for (char letter = ' '; letter <= '~'; ++letter)
        characters.emplace_back(1, letter);
    // Encodes the letter as two bytes of UTF-8. For U+00C9, 0xC9 >> 6 is 3, which gives 0xC3, and
    // the low six bits are 9, which gives 0x89.
    for (char32_t letter = 0xC0; letter <= 0xFF; ++letter)
        characters.push_back({static_cast<char>(0xC0 | letter >> 6), static_cast<char>(0x80 | (letter & 0x3F))});
    for (const char* sign : {"\u00a1", "\u00bf", "\u00ab", "\u00bb"})
        characters.emplace_back(sign);
    // The letters of Latin-1 that are no letter of ASCII with a mark above it.
    constexpr std::string_view kOwnShapes =
        "\u00c6\u00c7\u00d0\u00d7\u00d8\u00de\u00df\u00e6\u00e7\u00f0\u00f7\u00f8\u00fe";
    std::map<std::vector<std::uint32_t>, std::string> glyphs;
    constexpr int kWidth = Canvas::kGlyphAdvance;
    constexpr int kHeight = Canvas::kAscent + Canvas::kGlyphHeight + Canvas::kDescent;
    for (const std::string& character : characters) {
        const std::string glyph = Canvas::legible(character);
        // Anything longer than one byte is a character spelled out by its code, which means that
        // it has no glyph.
        ASSERT_EQ(glyph.size(), 1U) << character << " is drawn as " << glyph;
        Canvas canvas(kWidth, kHeight);
        canvas.write(glyph, 2, Canvas::kAscent, 1, 0xFFFFFFFF);
        const std::vector<std::uint32_t>& pixels = canvas.bitmap().pixels;
        // Keyed by the pixels: if two characters look the same, the second is not inserted and the
        // entry found names the first.
        const auto [known, isNew] = glyphs.emplace(pixels, character);
        EXPECT_TRUE(isNew) << character << " looks like " << known->second;
        // Tells whether any pixel is set from firstRow up to but not including lastRow. The pixels
        // lie row by row, kWidth to a row.
        const auto inks = [&](int firstRow, int lastRow) {
            return std::any_of(pixels.begin() + firstRow * kWidth, pixels.begin() + lastRow * kWidth,
                               [](std::uint32_t ink) { return ink != 0; });
        };
        // Just these letters may reach below their rows, so a comma or a j has to stay within
        // them.
        EXPECT_EQ(inks(Canvas::kAscent + Canvas::kGlyphHeight, kHeight),
                  std::string_view("gpqy\u00e7\u00c7\u00fd\u00ff\u00fe").find(character) != std::string_view::npos)
            << character;
        // Every letter from U+00C0 to U+00FF begins with the byte 0xC3. The four quotation and
        // inverted signs begin with 0xC2 and so do not count as accented.
        const bool isAccented = character.starts_with('\xC3') && kOwnShapes.find(character) == std::string_view::npos;
        EXPECT_EQ(inks(0, Canvas::kAscent), isAccented) << character;
        // What the canvas says about a glyph must match the ink that it really draws, or lines set
        // close together would run into each other.
        EXPECT_EQ(Canvas::hangsBelow(glyph[0]), inks(Canvas::kAscent + Canvas::kGlyphHeight, kHeight)) << character;
        EXPECT_EQ(Canvas::risesAbove(glyph[0]), isAccented) << character;
    }
}

TEST_F(ServicesTest, OnlyWebAddressesReachTheBrowser) {
    for (const char* address : {"file:///etc/passwd", "--help", "http://a b", "https://a\n", "example.org"})
        EXPECT_FALSE(services.openUrl(address)) << address;
    EXPECT_TRUE(services.openUrl("https://example.org/?a=1&b=2"));
    // The list holds the one good address alone, so the refused ones never got as far as the host.
    EXPECT_THAT(host.openedAddresses, ElementsAre("https://example.org/?a=1&b=2"));
}

TEST_F(ServicesTest, TheLocalStoreAsksFirstAndRestoresOnlyPermanentProducts) {
    auto store = openStore();
    // Nothing has been bought yet, so this restore ends in the "failed " event below.
    store->restore();
    // Button 2 agrees to the purchase and button 1 cancels it.
    for (const auto& [product, kind, button] : {std::tuple{"parts", ProductKind::Consumable, 2},
                                                {"hat", ProductKind::Permanent, 1},
                                                {"noads", ProductKind::Permanent, 2}}) {
        store->purchase(product, kind);
        EXPECT_THAT(services.alert()->message, HasSubstr("NO MONEY"));
        services.closeAlert(button);
    }
    EXPECT_TRUE(events.empty());
    step();
    // A new store knows the purchases only from what was kept. It restores noads, but not the
    // consumable parts or the cancelled hat.
    store = openStore();
    store->restore();
    step();
    EXPECT_THAT(events, ElementsAre("initialized ", "failed ", "purchased parts", "cancelled hat", "purchased noads",
                                    "initialized ", "restored noads"));
}

TEST_F(ServicesTest, AchievementsOutlastTheRunAndADamagedLedgerIsKept) {
    // JSON cut off in the middle: the service must set this file aside and still count from zero,
    // so 2 and 3 make 5.
    files.write(Folder::Documents, "ledgers/achievement-steps.json", "{\"boxes\": [");
    GameService& first = services.gameService();
    first.increment("boxes", 2, {});
    first.increment("boxes", 3, {});
    first.unlock("boss", {});
    // A lower percentage does not take back an unlocked achievement: boss stays at 100.
    first.reportPercent("boss", 10, {});
    // Makes the first service write its ledgers, so that the second can read them while the first
    // still exists.
    runtime.system.emit(SystemEvent::ApplicationSuspend);

    std::vector<AchievementProgress> loaded;
    LocalGameService second(runtime);
    second.loadAchievements([&](const GameService::Answer& answer) { loaded = answer.achievements; });
    step();
    EXPECT_THAT(loaded, ElementsAre(FieldsAre("boss", 100, 0), FieldsAre("boxes", 0, 5)));
    EXPECT_THAT(reported, ElementsAre(HasSubstr("achievement-steps.json.1.bak")));
}

TEST_F(ServicesTest, TheLocalListShowsTheDescribedAchievementsInTheirOrderWithCountsAgainstTheirGoals) {
    GameService& service = services.gameService();
    service.describeAchievements({{"boxes50", "BOXES 50", 50},
                                  {"boxes1000", "BOXES 1000", 1000},
                                  {"boss", "THE BOSS"},
                                  {"hat", "A HAT"},
                                  {"half", "HALFWAY"}});
    service.increment("boxes50", 52, {});
    service.increment("boxes1000", 52, {});
    service.unlock("boss", {});
    service.reportPercent("half", 40, {});
    service.increment("stray", 7, {});
    service.unlock("org.example.stray", {});
    service.showAchievements({});
    ASSERT_TRUE(services.alert());
    // The 52 steps are past the goal of 50 and read as DONE, but stand as a count against 1000.
    // The hat has no progress and the two strays were never described, so none of them is listed.
    EXPECT_EQ(services.alert()->message, "BOXES 50...................DONE\n"
                                         "BOXES 1000..............52/1000\n"
                                         "THE BOSS...................DONE\n"
                                         "HALFWAY.....................40%\n"
                                         "\nKEPT ON THIS MACHINE ONLY.");
}

TEST_F(ServicesTest, ALedgerThatCannotBeReadIsSetAsideAndTheAchievementsAlertSaysSo) {
    const std::filesystem::path steps = files.locate(Folder::Documents, "ledgers/achievement-steps.json");
    using Lay = void (*)(const std::filesystem::path& file);
    // Each case pairs a word that the report must contain with a function that lays something
    // unreadable in the ledger's place. The link to /dev/zero is a source that never ends, so
    // reading it to its end would never return.
    const std::pair<const char*, Lay> cases[] = {
        {"pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"folder", [](const std::filesystem::path& file) { std::filesystem::create_directories(file); }},
        {"device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"MiB",
         [](const std::filesystem::path& file) {
             writeFile(file, "{}");
             // One byte over the limit.
             std::filesystem::resize_file(file, kLargestDocumentBytes + 1);
         }},
        {"names with numbers", [](const std::filesystem::path& file) { writeFile(file, R"({"boxes": "two"})"); }},
    };
    for (const auto& [what, lay] : cases) {
        // Clears away the copy set aside by the last case, since each case expects its own to be
        // number 1.
        std::filesystem::remove_all(steps.parent_path());
        std::filesystem::create_directories(steps.parent_path());
        lay(steps);
        reported.clear();
        {
            LocalGameService service(runtime);
            // The ledger is written when the service goes out of scope: nothing else in this block
            // asks for it.
            service.increment("boxes", 2, {});
        }
        EXPECT_THAT(reported, ElementsAre(AllOf(HasSubstr(what), HasSubstr("achievement-steps.json.1.bak")))) << what;
        // Looks at the entry itself and does not follow it, since in one case it is a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(steps.string() + ".1.bak"))) << what;
        EXPECT_THAT(readFileIfPresent(steps), Optional(HasSubstr("\"boxes\": 2"))) << what;
        ASSERT_NE(services.alert(), nullptr) << what;
        EXPECT_EQ(services.alert()->title, "THE ACHIEVEMENTS CANNOT BE USED");
        EXPECT_THAT(services.alert()->message, HasSubstr("KEPT AS " + steps.string() + ".1.bak")) << what;
        services.closeAlert({});
    }
}

TEST_F(ServicesTest, ALedgerIsWrittenOnlyAsTheNextStartCanReadIt) {
    // Short names, which written one to a line would take the ledger past what can be read.
    std::string compact = "{";
    // Each entry, such as "k10000":1 and its comma, takes 11 bytes, so the 80,000 entries and the
    // opening brace make 880,001.
    for (int name = 10'000; name < 90'000; ++name)
        compact += fmt::format("\"k{}\":1,", name);
    // Turns the last comma into the closing brace.
    compact.back() = '}';
    ASSERT_LT(compact.size(), kLargestDocumentBytes);
    files.write(Folder::Documents, "ledgers/achievement-percents.json", compact);
    {
        LocalGameService service(runtime);
        // Makes the service write the whole ledger again as it ends, now with one name more:
        // 80,001.
        service.reportPercent("boss", 50, {});
    }
    std::vector<AchievementProgress> loaded;
    {
        LocalGameService service(runtime);
        service.loadAchievements([&](const GameService::Answer& answer) { loaded = answer.achievements; });
        step();
        EXPECT_EQ(loaded.size(), 80'001);

        // Too many to be written at all: the last good ledger stays.
        const std::optional<std::string> kept =
            files.readIfPresent(Folder::Documents, "ledgers/achievement-percents.json");
        // Names padded to 100 characters add more than 200,000 bytes, which no way of writing them
        // can save.
        for (int name = 0; name < 2'000; ++name)
            service.reportPercent(fmt::format("{:0>100}", name), 50, {});
        runtime.system.emit(SystemEvent::ApplicationSuspend);
        EXPECT_EQ(files.readIfPresent(Folder::Documents, "ledgers/achievement-percents.json"), kept);
    }
    // Checked once the service is gone, so a second report as it ends would fail the test.
    EXPECT_THAT(reported, ElementsAre(HasSubstr("achievement-percents.json is not saved")));
}

TEST(SystemHost, TheProbeTellsAListeningPortFromAClosedOne) {
    const Descriptor server(::socket(AF_INET, SOCK_STREAM, 0));
    // The port is left at zero, so the system picks a free one at bind, and getsockname then reads
    // it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(::bind(server.number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::getsockname(server.number(), reinterpret_cast<sockaddr*>(&address), &size), 0);

    SystemHost host;
    // The socket holds the port but does not listen yet, so a connection is refused.
    EXPECT_FALSE(host.canConnect("127.0.0.1", ntohs(address.sin_port), 5));
    ASSERT_EQ(::listen(server.number(), 1), 0);
    // No accept is needed: the system completes the connection while it waits in the queue of the
    // listening socket.
    EXPECT_TRUE(host.canConnect("127.0.0.1", ntohs(address.sin_port), 5));
}

} // namespace
} // namespace dz
