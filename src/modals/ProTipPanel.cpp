/*
 * Builds a tip from its options: the dimming, the box, the OK button, the lines and an arrow that
 * blinks after a delay. The pieces are placed from the screen's centre, except the arrow, whose
 * place the caller gives. OK and outside callers both end the tip through `leave`, so the blinking
 * stops and the listeners hear of it either way.
 */
#include "modals/ProTipPanel.h"

#include "app/App.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "util/Localization.h"
#include "util/Sfx.h"

namespace dz {
namespace {

constexpr double kFirstBlinkDelay = 1000;
constexpr double kLineHeight = 20;
// Within the borders of the OK button, which is wider where the word is longer.
constexpr double kOkWidth = 70;
constexpr double kWideOkWidth = 118;

bool isOkWide(Language language) {
    return language == Language::Spanish || language == Language::French;
}

// This must agree with the frame that `addOkButton` chooses, so both ask `isOkWide`.
double okWidthIn(Language language) {
    return isOkWide(language) ? kWideOkWidth : kOkWidth;
}

} // namespace

// The arrow is made before the body runs, because `blink_` is built from it; `arrow_` must
// therefore stay declared ahead of `blink_`.
ProTipPanel::ProTipPanel(App& owner, Group& parent, Callback onClose, const TipOptions& options)
    : Modal(owner, parent, std::move(onClose)),
      arrow_(addPicture(panel(), owner.atlas(AtlasId::MenuTitle).frame(options.arrowFrame), options.arrowAt)),
      blink_(blinkOf(arrow_)) {
    if (options.dimsScreen) addDim(owner, fixedLayer());
    // Sent to the back because the arrow is in the panel already and the box would otherwise be
    // drawn over it.
    addPicture(panel(), owner.atlas(AtlasId::MenuTitle).frame("TipBox"), owner.edges().center() + Vec2{0, 37}).toBack();
    addOkButton();
    addLines(options);

    owner.sfx().play(Sound::GearClear, {.isUiFx = true});
    blink_.start(kFirstBlinkDelay);
    runtime().enterFrame.connect(scope(), [this] { blink_.update(); });
}

void ProTipPanel::addOkButton() {
    const bool isWide = isOkWide(app().localization().language());
    const Vec2 at = app().edges().center() + Vec2{0, 85};
    menu().setBackButton(menu().add(panel(), {.frame = isWide ? "StartButton" : "ResetButton",
                                              .at = at,
                                              .hitArea = rectAround(at, {isWide ? 170.0 : 90.0, 90}),
                                              .sound = Sound::Cancel,
                                              .action = [this] { leave(); }}));
    addText(app(), panel(), {.text = app().translate("OK"), .x = at.x, .y = at.y, .font = Font::Px16});
}

LabelPlaces ProTipPanel::labelPlaces(std::span<const std::string_view> lines, double lineWidth) {
    LabelPlaces places = {{.key = "OK", .width = kOkWidth, .widthIn = okWidthIn}};
    for (const std::string_view line : lines)
        places.push_back({.key = std::string(line), .width = lineWidth});
    return places;
}

void ProTipPanel::addLines(const TipOptions& options) {
    const Language language = app().localization().language();
    const bool isLong =
        options.hasLongTranslations && (language == Language::French || language == Language::Portuguese);
    // Three lines from -25 stand at -25, -5 and 15. Four from -35 end at 25, where a start at -25
    // would bring the last to 35, closer to the button at 85.
    Vec2 at = app().edges().center() + Vec2{options.textOffsetX, isLong ? -35.0 : -25.0};
    for (const std::string_view line : options.lines) {
        addText(app(), panel(), {.text = app().translate(line), .x = at.x, .y = at.y, .font = Font::Px16});
        at.y += kLineHeight;
    }
}

void ProTipPanel::leave(Callback instead) {
    // The order matters: the arrow stops blinking before the panel moves, and listeners to
    // `leaving` are called before the closing begins.
    blink_.stop();
    leaving.emit();
    close(std::move(instead));
}

} // namespace dz
