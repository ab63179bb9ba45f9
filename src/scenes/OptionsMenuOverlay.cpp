/*
 * Builds three sliding pages once, in `create`, and moves between them by sending one panel off as
 * another slides in. A switch writes to the object that holds the setting, and `showSettings` then
 * reads the settings back to redraw labels and lamps, so the overlay has no copy that could go
 * stale. A page takes presses only while its own panel rests and no store answer is pending, and
 * the credits roll waits on the same condition.
 */
#include "scenes/OptionsMenuOverlay.h"

#include "app/App.h"
#include "app/Config.h"
#include "network/GameServices.h"
#include "network/InAppPurchases.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Services.h"
#include "scenes/MainMenuScene.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "ui/QuestionPanel.h"
#include "util/AlertTexts.h"
#include "util/DataManager.h"
#include "util/Localization.h"
#include "util/Sfx.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr double kColumn = 105;
constexpr double kRow = 70;
constexpr double kLabelInset = -75;
constexpr double kLampInset = 55;
constexpr std::string_view kResetLabel = "RESET GAME";
constexpr std::string_view kResetQuestion = " DO YOU WANT TO\nRESET YOUR GAME?";
// A label runs from its inset to the button's right border, or to the lamp of a switch.
constexpr double kLabelWidth = 165;
// Labels start 75 left of the button's centre, so a switch's label ends at -75 + 110 = 35, which
// is 20 short of the lamp's centre at 55.
constexpr double kSwitchLabelWidth = 110;
constexpr double kRollRunOut = -20;
constexpr double kRollRestart = 240;
constexpr double kRestoreDelay = 5;

// `labelPlaces` and `showSettings` both ask this, so the font that is checked for its width is the
// font that is drawn.
Font resetLabelFontIn(Language language) {
    return language == Language::French ? Font::Px14 : Font::Px16;
}

} // namespace

// The menu is handed a condition to ask instead of being switched on and off. The condition
// captures `this`, so a page must stay at the address where it was built. `isWaitingForStore_`
// belongs to the overlay and closes all three pages at once.
OptionsMenuOverlay::Page::Page(OptionsMenuOverlay& overlay)
    : panel(overlay.view().add<SlidingPanel>(overlay.app_)), menu(overlay.app_, overlay.scope(), [this, &overlay] {
          return panel.isAtRest() && !overlay.isWaitingForStore_;
      }) {}

// `app_` must stay declared ahead of the pages, as each of them reads it through the overlay while
// it is being built.
OptionsMenuOverlay::OptionsMenuOverlay(App& app)
    : Scene(app.runtime()), app_(app), options_(*this), credits_(*this), reset_(*this) {}

LabelPlaces OptionsMenuOverlay::labelPlaces(const App& app) {
    LabelPlaces places = {
        {.key = "MUSIC", .width = kSwitchLabelWidth},
        {.key = "SOUND", .width = kSwitchLabelWidth},
        {.key = "CREDITS", .width = kLabelWidth},
        {.key = std::string(kResetLabel), .width = kLabelWidth, .fontIn = resetLabelFontIn},
        {.key = "RESTORE\nPURCHASES", .width = kLabelWidth, .lines = 2},
    };
    const std::vector<LanguageEntry>& languages = app.config().languages;
    // Language names come from the settings, so each place carries the path of its entry: for the
    // second language that is localization, languages, 1, languageName. They get the full width,
    // for their button has no lamp although it acts as a switch.
    for (std::size_t index = 0; index < languages.size(); ++index)
        places.push_back({.key = languages[index].languageName,
                          .file = "settings.json",
                          .setting = {"localization", "languages", index, "languageName"},
                          .isTranslated = true,
                          .width = kLabelWidth});
    for (LabelPlace& place : QuestionPanel::labelPlaces(kResetQuestion))
        places.push_back(std::move(place));
    return places;
}

void OptionsMenuOverlay::create() {
    addBackButton(options_, [this] { options_.panel.slideDown([this] { app_.scenes().hideOverlay(); }); });
    addOptions();
    addLink("FacebookButton", {-36, 124}, app_.config().website.facebook);
    addLink("TwitterButton", {36, 124}, app_.config().website.twitter);

    addBackButton(
        credits_, [this] { turnBack(credits_); },
        [this] { app_.sfx().fadeMusicTo(Channel::BackgroundMusic, Music::Rebels, Music::MenuBackground); });

    addBackButton(reset_, [this] { turnBack(reset_); });
    question_ = &reset_.panel.add<QuestionPanel>(app_, reset_.menu,
                                                 QuestionOptions{.question = kResetQuestion,
                                                                 .onYes = [this] { resetGame(); },
                                                                 .onNo = [this] { turnBack(reset_); }});
    // Goes through the labels, both lamps and `question_` without a null check, so it has to come
    // after the pages are filled.
    showSettings();
    runtime().enterFrame.connect(scope(), [this] { rollCredits(); });
    app_.logScreenName("OptionsMenuOverlay");
}

void OptionsMenuOverlay::show(ScenePhase phase) {
    if (phase == ScenePhase::Did) options_.panel.slideIn();
}

void OptionsMenuOverlay::hide(ScenePhase phase) {
    if (phase == ScenePhase::Did) MainMenuScene::onOptionsClose(app_);
}

// The hit area starts 27 left of the picture's corner and 30 above it. With the centre at {240,
// 160}, the corner is at {17, 20} and the area runs from {-10, -10} to {60, 60}.
void OptionsMenuOverlay::addBackButton(Page& page, Callback action, Callback onPress) {
    const Vec2 centre = app_.edges().center();
    page.menu.setBackButton(page.menu.add(page.panel, {.frame = "BackButton",
                                                       .at = centre + Vec2{-223, -140},
                                                       .anchor = kTopLeft,
                                                       .hitArea = Rect{centre.x - 250, centre.y - 170, 70, 70},
                                                       .sound = Sound::Cancel,
                                                       .onPress = std::move(onPress),
                                                       .action = std::move(action)}));
}

// Answers its label, still empty.
BitmapFont& OptionsMenuOverlay::addOption(Vec2 offset, ButtonOptions button) {
    // The caller's frame, position and hit area are overwritten; the rest of what it passes is
    // kept. The areas are 190 by 60 on a grid of 210 by 70, so neighbours stay 20 apart sideways
    // and 10 apart up and down.
    const Vec2 at = app_.edges().center() + offset;
    button.frame = "OptionsButton";
    button.at = at;
    button.hitArea = rectAround(at, {190, 60});
    return addText(app_, options_.menu.add(options_.panel, std::move(button)),
                   {.x = at.x + kLabelInset, .y = at.y, .font = Font::Px16, .anchorX = 0});
}

void OptionsMenuOverlay::addOptions() {
    // The redraw follows the flip and covers everything, since a change of language alters all the
    // labels and not just the one pressed.
    const auto switchOf = [this](Callback flip) {
        return ButtonOptions{.keepsInput = true, .action = [this, flip = std::move(flip)] {
                                 flip();
                                 showSettings();
                             }};
    };
    Sfx& sfx = app_.sfx();
    labels_ = {
        {"MUSIC", &addOption({-kColumn, -kRow}, switchOf([this] { toggleMusic(); }))},
        {"SOUND", &addOption({-kColumn, 0}, switchOf([&sfx] { sfx.setSoundEnabled(!sfx.isSoundEnabled()); }))},
        {"CREDITS", &addOption({kColumn, -kRow},
                               {.onPress = [this] { prepareCredits(); }, .action = [this] { turnTo(credits_); }})},
        {kResetLabel, &addOption({kColumn, 0}, {.action = [this] { turnTo(reset_); }})},
        {"RESTORE\nPURCHASES", &addOption({kColumn, kRow}, {.action = [this] { restorePurchases(); }})},
    };
    // Kept out of `labels_`, whose keys are fixed: the key of this one depends on the current
    // language.
    languageLabel_ = &addOption({-kColumn, kRow}, switchOf([this] { app_.localization().toggleLocale(); }));

    const Vec2 lamp = app_.edges().center() + Vec2{kLampInset - kColumn, 0};
    musicLamp_ = &addPicture(options_.panel, {}, lamp + Vec2{0, -kRow});
    soundLamp_ = &addPicture(options_.panel, {}, lamp);
}

// The button keeps a reference to `address`, so pass a string that outlives the overlay, such as
// one in the config, and never a temporary.
void OptionsMenuOverlay::addLink(const char* frame, Vec2 offset, const std::string& address) {
    const Vec2 at = app_.edges().center() + offset;
    options_.menu.add(options_.panel, {.frame = frame,
                                       .at = at,
                                       .hitArea = rectAround(at + Vec2{0, 1}, {60, 50}),
                                       .keepsInput = true,
                                       .action = [this, &address] { runtime().services().openUrl(address); }});
}

void OptionsMenuOverlay::showSettings() {
    const Atlas& art = app_.atlas(AtlasId::MenuTitle);
    musicLamp_->setPicture(art.frame(app_.sfx().isMusicEnabled() ? "MusicButtonOn" : "MusicButtonOff"));
    soundLamp_->setPicture(art.frame(app_.sfx().isSoundEnabled() ? "SoundButtonOn" : "SoundButtonOff"));

    const Language language = app_.localization().language();
    for (const Label& label : labels_)
        label.text->setText(app_.translate(label.key),
                            label.key == kResetLabel ? resetLabelFontIn(language) : Font::Px16);
    languageLabel_->setText(app_.translate(app_.localization().getCurrentLanguageText()));
    question_->translate();
}

void OptionsMenuOverlay::turnTo(Page& page) {
    options_.panel.slideUp();
    page.panel.slideIn();
}

void OptionsMenuOverlay::turnBack(Page& page) {
    page.panel.slideDown();
    options_.panel.slideIn();
}

// A new roll for each visit starts from the top, in the language of the moment.
void OptionsMenuOverlay::prepareCredits() {
    roll_ = credits_.panel.add<CreditsRoll>(app_, CreditsRoll::Thanks::Long);
    // The back button was added in `create`, so the newer roll has to go behind it.
    roll_->toBack();
    credits_.menu.add(roll_->text(), {.hitArea = roll_->addressArea(), .keepsInput = true, .action = [this] {
                                          runtime().services().openUrl(app_.config().website.homepage);
                                      }});
    app_.sfx().fadeMusicTo(Channel::BackgroundMusic, Music::MenuBackground, Music::Rebels);
}

void OptionsMenuOverlay::rollCredits() {
    // Connected from the start, when there is no roll yet. The credits page takes input only once
    // `turnTo` has brought it in, and `prepareCredits` belongs to the same press, so `roll_` is
    // set by the time it is used.
    if (!credits_.menu.takesInput()) return;
    roll_->update();
    if (roll_->hasRisenPast(kRollRunOut)) roll_->text().y = kRollRestart;
}

// Stopping and rewinding do nothing once the switch is off, so they come first.
void OptionsMenuOverlay::toggleMusic() {
    Sfx& sfx = app_.sfx();
    if (sfx.isMusicEnabled()) {
        sfx.stop(Channel::BackgroundMusic);
        sfx.rewind(Music::MenuBackground);
        sfx.setMusicEnabled(false);
    } else {
        sfx.setMusicEnabled(true);
        sfx.playMusic(Music::MenuBackground);
    }
}

void OptionsMenuOverlay::resetGame() {
    app_.dataManager().clear(true);
    app_.gameServices().reset();
    // The page turns back when the alert closes, whatever the answer. The guard ties the callback
    // to this scene's scope, in case the alert outlasts it.
    runtime().services().showAlert({.title = alertText::kResetGame,
                                    .message = alertText::kGameReset,
                                    .onClose = scope().guard([this](std::optional<int>) { turnBack(reset_); })});
}

void OptionsMenuOverlay::restorePurchases() {
    // Set before the delay, so that a second press cannot queue another request. From here even
    // the back buttons are dead until the purchases call `enableAllListeners`.
    isWaitingForStore_ = true;
    after(kRestoreDelay, [this] {
        const auto onPurchase = [this](const PurchaseAnswer& answer) {
            if (answer.isSuccess && answer.product == Product::NoAds) app_.sfx().play(Sound::InApp);
        };
        app_.purchases().onRestoreClick(
            scope(), {.enableAllListeners = [this] { isWaitingForStore_ = false; }, .onPurchase = onPurchase});
    });
}

} // namespace dz
