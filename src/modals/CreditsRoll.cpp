/*
 * Lays the credits out from top to bottom in one group, then scrolls that group as a whole. The
 * constructor's calls must stand in reading order, since each line is placed by its drop from
 * `lastLineY_`, which the helpers share and move on. `update` lets the wait pass before it lifts
 * the text, and `hasRisenPast` compares the rise with the height measured when the text was
 * complete.
 */
#include "modals/CreditsRoll.h"

#include "app/App.h"
#include "app/Config.h"
#include "ui/BitmapFont.h"
#include "ui/MenuButton.h"
#include "ui/Pictures.h"
#include "util/GlyphText.h"

namespace dz {
namespace {

constexpr Size kWindow{440, 220};
constexpr double kWait = 1500;
// This is per call of `update`, not per second. A text 400 high with a margin of 40 takes 880
// calls after the wait.
constexpr double kScrollSpeed = 0.5;
constexpr double kNameDrop = 20;
constexpr double kHeadingDrop = 35;
// A line is centred in the window, within the box's border.
constexpr double kLineWidth = kWindow.width - 2 * 10;
constexpr std::string_view kHeadings[] = {"GAME DESIGN & DEVELOPMENT", "ARTWORK", "MUSIC", "SPECIAL THANKS"};
constexpr std::string_view kVersion = "VERSION";

std::string versionSuffix(const App& app) {
    return ' ' + app.config().versionNumber;
}

// The short list takes the first four, so the order decides who is in both.
constexpr std::string_view kThanks[] = {
    "KELVO, WHO DID HIS OWN STUNTS,",
    "THE REBELS OF THE JUNKYARD,",
    "THE NIGHT SHIFT AT THE FACTORY,",
    "THE MINE CART CREW,",
    "THE EVENING TRAIN,",
    "EVERY ROBOT WHO TOOK A PUNCH,",
};

// The picture is added beside the container, not in it, so it stays put while the returned group
// moves.
Group& addBox(const App& app, Group& parent) {
    const Vec2 centre = app.edges().center() + Vec2{0, 17};
    addPicture(parent, app.atlas(AtlasId::MenuTitle).frame("CreditBox"), centre);
    Container& window = parent.add<Container>(kWindow);
    window.setPosition(centre);
    return window.add<Group>();
}

} // namespace

LabelPlaces CreditsRoll::labelPlaces(const App& app) {
    // The version's number follows the word.
    const double number = measureText(app, versionSuffix(app), Font::Px14, {kLineWidth, kLineWidth}).size.width;
    // The number is blamed on its setting where it takes more than half the line, or more than one.
    LabelPlaces places = {
        {.key = versionSuffix(app),
         .file = "settings.json",
         .setting = {"versionNumber"},
         .font = Font::Px14,
         .width = kLineWidth / 2},
        {.key = std::string(kVersion), .font = Font::Px14, .width = kLineWidth - number},
        {.key = app.config().website.shownHomepage,
         .file = "settings.json",
         .setting = {"website", "homepage"},
         .font = Font::Px14,
         .width = kLineWidth},
    };
    for (const std::string_view heading : kHeadings)
        places.push_back({.key = std::string(heading), .font = Font::Px14, .width = kLineWidth});
    return places;
}

// The window reaches from -110 to 110 about its centre, so the title at -85 starts 25 below its
// top.
CreditsRoll::CreditsRoll(Runtime& runtime, App& app, Thanks thanks)
    : Group(runtime), app_(app), text_(addBox(app, *this)), lastLineY_(-85) {
    addText(app, text_, {.text = "DUZIZOZA", .y = lastLineY_, .font = Font::Px16}).setFillColor(textColor::kOrange);
    addLine(kNameDrop, app.translate(kVersion) + versionSuffix(app));
    addAddress();
    addPicture(text_, app.atlas(AtlasId::MenuTitle).frame("CreditsLineUp1"), {0, lastLineY_ += 55});

    addHeading(65, kHeadings[0]);
    addLine(kNameDrop, "MAELIS");
    addLine(kNameDrop, "DOVRIN");
    addHeading(kHeadingDrop, kHeadings[1]);
    addLine(kNameDrop, "TORVEK");
    addHeading(kHeadingDrop, kHeadings[2]);
    addLine(kNameDrop, "QUILLON");
    addHeading(kHeadingDrop, kHeadings[3]);
    addThanks(thanks);
    addLine(95, toGlyphBytes("© TARNWICK GAMES"));
    addLine(kNameDrop, "ALL RIGHTS RESERVED");

    // Whatever is added to the text after this does not count towards the end of the roll.
    textHeight_ = text_.height();
    wait_.start(kWait);
}

// Moves `lastLineY_` on before placing the line. From the title at -85 the version comes to -65,
// the address to -45, the picture to 10, the first heading to 75 and its first name to 95.
Node& CreditsRoll::addLine(double drop, std::string text) {
    return addText(app_, text_, {.text = std::move(text), .y = lastLineY_ += drop});
}

void CreditsRoll::addHeading(double drop, std::string_view key) {
    addLine(drop, app_.translate(key)).setFillColor(textColor::kOrange);
}

void CreditsRoll::addAddress() {
    const double width = addLine(kNameDrop, app_.config().website.shownHomepage).width();
    // Kept for `addressArea`, since `lastLineY_` moves on with the next line.
    addressY_ = lastLineY_;
    text_.add<RectShape>(Vec2{0, addressY_ + 8.5}, Size{width, 1});
}

// Line by line, since a text of several lines is not centred.
void CreditsRoll::addThanks(Thanks thanks) {
    constexpr double kMiddleDrop = 65;
    constexpr double kLineHeight = 15;
    const int named = thanks == Thanks::Long ? 6 : 4;
    const double middle = lastLineY_ + kMiddleDrop;
    const int linesAbove = named / 2 + 1;
    // The names and the closing line are centred on `middle`, which takes an even `named`. Six
    // names run from 45 above it to 30 below, with the closing line at 45 below; four run from 30
    // above to 15 below, with the closing line at 30.
    lastLineY_ = middle - linesAbove * kLineHeight;
    for (int line = 0; line < named; ++line)
        addLine(kLineHeight, std::string(kThanks[line]));
    addLine(kLineHeight, "AND YOU, FOR PLAYING!");
    // Back to the middle, so that what follows stands at the same height after either list.
    lastLineY_ = middle;
}

// In the coordinates of `text()`, so the area moves with the text only for a node placed in that
// group.
Rect CreditsRoll::addressArea() const {
    return rectAround({0, addressY_}, {225, 30});
}

void CreditsRoll::update() {
    wait_.update();
    if (!wait_.isRunning()) text_.y -= kScrollSpeed;
}

} // namespace dz
