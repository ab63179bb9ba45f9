/*
 * Builds the plate in two parts with different lifetimes. The constructor draws the frame and the
 * total of gears once, on the box itself, while each call of show empties details_ and fills it
 * again for one stop. A stop that lacks gears gets its requirement and nothing more; an open one
 * gets its gear row and, unless it is a boss level, its best time. The layout constants also serve
 * labelPlaces, which reports how much room the texts have.
 */
#include "levelSelect/InfoBox.h"

#include "app/App.h"
#include "app/Config.h"
#include "game/LevelDetails.h"
#include "levelSelect/MapRules.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "util/Localization.h"

#include <fmt/core.h>

#include <cmath>

namespace dz {
namespace {

constexpr Vec2 kTopCentre{0.5, 0};
// Those of the box's picture, and half its width within the border.
constexpr double kBoxWidth = 219;
constexpr double kBoxBorder = 8;
constexpr double kHalfInside = kBoxWidth / 2 - kBoxBorder;
constexpr double kTitleX = -2;
constexpr double kLockTextX = -30;

// "TO UNLOCK" is longer in these languages.
double lockRowShift(Language language) {
    if (language == Language::French) return -15;
    return language == Language::Portuguese ? -10 : 0;
}

// From where it begins to the box's border.
double lockTextWidthIn(Language language) {
    // Half the inside is 219 / 2 - 8 = 101.5, and the text begins left of the middle, so it has
    // 131.5. French begins 15 further left and so has 146.5.
    return kHalfInside - (lockRowShift(language) + kLockTextX);
}

} // namespace

LabelPlaces InfoBox::labelPlaces(const App& app) {
    LabelPlaces places = {{.key = "TO UNLOCK", .font = Font::Px14, .widthIn = lockTextWidthIn}};
    // The title is set 2 left of the middle, so the nearer border limits it: 2 * (101.5 - 2) =
    // 199.
    for (LabelPlace& title : LevelDetails(app).titlePlaces(Font::Px16, 2 * (kHalfInside - std::abs(kTitleX))))
        places.push_back(std::move(title));
    return places;
}

InfoBox::InfoBox(Runtime& runtime, App& app) : Group(runtime), app_(app), details_(add<Group>()) {
    details_.setPosition({app.edges().centerX, app.edges().topY});
    // The details group was already added by the initializer list, so the frame has to go behind
    // it or it would cover the texts.
    addPicture(*this, app.atlas(AtlasId::MenuTitle).frame("MapBox"), details_.position() + Vec2{0, 20}, kTopCentre)
        .toBack();
    addGearTotal();
}

void InfoBox::addGearTotal() {
    const Vec2 corner{app_.edges().rightX, app_.edges().topY + 44};
    const int found = LevelDetails(app_).getTotalGearsFound();
    addPicture(*this, app_.atlas(AtlasId::UISprites).frame("HUDGear"), corner + Vec2{-99, 0}, kTopRight);
    addText(app_, *this, {.text = std::to_string(found), .x = corner.x - 94, .y = corner.y, .anchorX = 0, .anchorY = 0})
        .setFillColor(found == LevelDetails::kAllGears ? textColor::kOrange : kWhite);
}

void InfoBox::show(Stop stop) {
    // Whatever belongs to one stop must be added to details_, or it would stay on the plate when
    // the next is shown.
    details_.destroyChildren();
    addTitle(stop);
    if (!hasGearsFor(app_, stop)) return addLockRequirement(stop);
    addGearRow(stop);
    if (stop.level != Stop::kBossLevel) addBestTime(stop);
}

void InfoBox::addTitle(Stop stop) {
    const std::string title = LevelDetails(app_).getTitle(stop.world, stop.level);
    addText(app_, details_, {.text = title, .x = kTitleX, .y = 33, .font = Font::Px16, .anchorY = 0});
}

void InfoBox::addGearRow(Stop stop) {
    constexpr double kSpacing = 23;
    const std::vector<GearStatus> gears = LevelDetails(app_).getGearStatus(stop.world, stop.level);
    // With any other count of gears the row is left out. Five gears stand at -95, -72, -49, -26
    // and -3.
    if (gears.size() != 3 && gears.size() != 5) return;
    Vec2 at{-95, 56};
    for (const GearStatus gear : gears) {
        const char* frame = gear == GearStatus::NotFound ? "HUDGearEmpty" : "HUDGear";
        addPicture(details_, app_.atlas(AtlasId::UISprites).frame(frame), at, kTopLeft);
        at.x += kSpacing;
    }
}

void InfoBox::addBestTime(Stop stop) {
    const LevelDetails details(app_);
    Image& clock = addPicture(details_, app_.atlas(AtlasId::MenuTitle).frame("SmallClock"), {48, 57}, kTopCentre);
    const auto best = details.getBestTime(stop.world, stop.level);
    // Without a best time or a count-down value the clock stays, dimmed, with no number beside it.
    if (!best || !details.getCountDownStartValue(stop.world, stop.level)) return clock.setAlpha(0.3);
    // Part of a second counts as a whole one: 41.2 is shown as 42.
    addText(app_, details_,
            {.text = fmt::format("{:.0f}", std::ceil(*best)), .x = 61, .y = 56, .anchorX = 0, .anchorY = 0});
}

void InfoBox::addLockRequirement(Stop stop) {
    // The number, gear and words all hang on this x, so the row moves as one when the language
    // shifts it.
    const double x = lockRowShift(app_.localization().language());
    const int gears = LevelDetails(app_).getTotalGearsRequired(stop.world, stop.level);
    addText(app_, details_, {.text = std::to_string(gears), .x = x - 55, .y = 66, .anchorX = 1})
        .setFillColor(textColor::kOrange);
    addPicture(details_, app_.atlas(AtlasId::UISprites).frame("HUDGear"), {x - 43, 65});
    addText(app_, details_, {.text = app_.translate("TO UNLOCK"), .x = x + kLockTextX, .y = 66, .anchorX = 0})
        .setFillColor(textColor::kOrange);
}

} // namespace dz
