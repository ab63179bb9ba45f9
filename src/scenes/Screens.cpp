#include "scenes/Screens.h"

#include "app/App.h"
#include "app/Config.h"
#include "app/SceneNames.h"
#include "game/Hud.h"
#include "game/LevelIntro.h"
#include "levelSelect/InfoBox.h"
#include "levelSelect/MapView.h"
#include "levelSelect/StartButton.h"
#include "modals/BuyHeartModal.h"
#include "modals/BuyHeartTutorialModal.h"
#include "modals/BuyScrapModal.h"
#include "modals/ControlsModal.h"
#include "modals/CreditsRoll.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/CloseGameOverlay.h"
#include "scenes/Game.h"
#include "scenes/InGameMenuOverlay.h"
#include "scenes/LevelCompleteOverlay.h"
#include "scenes/LevelSelectScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/OptionsMenuOverlay.h"
#include "scenes/TarnwickSplashScene.h"
#include "scenes/pauseMenu/AbilityShop.h"
#include "scripts/tips/Tips.h"
#include "scripts/tutorial/Tutorial.h"
#include "spritesheets/Atlases.h"
#include "ui/Font.h"
#include "ui/Loading.h"
#include "util/AlertTexts.h"
#include "util/Localization.h"

#include <span>

namespace dz {
namespace {

template <class Screen>
void define(App& app, const char* name) {
    app.scenes().define(name, [&app] { return std::make_unique<Screen>(app); });
}

} // namespace

LabelPlaces labelPlaces(const App& app) {
    LabelPlaces places;
    for (LabelPlaces screen :
         {MainMenuScene::labelPlaces(), OptionsMenuOverlay::labelPlaces(app), CloseGameOverlay::labelPlaces(),
          BuyHeartModal::labelPlaces(), BuyScrapModal::labelPlaces(), AbilityShop::labelPlaces(),
          BuyHeartTutorialModal::labelPlaces(), tipLabelPlaces(), Tutorial::labelPlaces(app), Hud::labelPlaces(app),
          InfoBox::labelPlaces(app), StartButton::labelPlaces(), LevelIntro::labelPlaces(app),
          CreditsRoll::labelPlaces(app), ControlsModal::labelPlaces(app), Loading::labelPlaces(app)}) {
        for (LabelPlace& place : screen)
            places.push_back(std::move(place));
    }
    return places;
}

TextKeys textKeys(const LabelPlaces& places) {
    // Translated, but drawn by no screen of this game: the offer of free parts for watching an advert, and a language
    // that the settings may offer.
    constexpr std::string_view kKept[] = {
        "EARN FREE\n  PARTS", "FREE PARTS ARE ONLY AVAILABLE ONCE PER DAY. PLEASE TRY AGAIN TOMORROW.", "RUSSIAN"};
    TextKeys keys;
    for (const LabelPlace& place : places) {
        (place.file.empty() || place.isTranslated ? keys.required : keys.optional).push_back(place.key);
        if (!place.file.empty()) keys.places.emplace(place.key, std::pair{place.file, place.setting});
    }
    for (const std::span<const std::string_view> texts :
         {std::span<const std::string_view>(alertText::kAll), std::span<const std::string_view>(kKept)}) {
        for (const std::string_view text : texts)
            keys.optional.emplace_back(text);
    }
    return keys;
}

namespace {

void checkLabels(App& app, LabelPlaces& places) {
    try {
        app.localization().checkLabels(places);
    } catch (const SettingsFault& fault) {
        // Those that the game was built with must fit, as they are its own.
        app.setSettingsAside(fault.what());
        places = labelPlaces(app);
        app.localization().checkLabels(places);
    }
}

} // namespace

void registerScreens(App& app) {
    // The names that the settings give first: one that is refused sets them aside for those that the game was built
    // with, and it is theirs that the translations are then asked for.
    LabelPlaces places = labelPlaces(app);
    checkLabels(app, places);
    // Where the translations are set aside, the English must fit every place in their stead.
    if (app.localization().checkKeys(textKeys(places))) checkLabels(app, places);
    define<TarnwickSplashScene>(app, scene::kSplash);
    define<MainMenuScene>(app, scene::kMainMenu);
    define<OptionsMenuOverlay>(app, scene::kOptionsMenu);
    define<CloseGameOverlay>(app, scene::kCloseGame);
    define<LevelSelectScene>(app, scene::kLevelSelect);
    define<Game>(app, scene::kGame);
    define<InGameMenuOverlay>(app, scene::kInGameMenu);
    define<LevelCompleteOverlay>(app, scene::kLevelComplete);
}

void requireScreenFiles(App& app) {
    for (const AtlasId atlas : {AtlasId::MenuTitle, AtlasId::UISprites, AtlasId::ItemSheet, AtlasId::MapIcons,
                                AtlasId::DuzizozaSheet, AtlasId::DuzizozaSheetTwo})
        app.atlases().require(atlas);
    for (const Font font : kTextFonts)
        app.atlases().require(atlasStemOf(font));
    MapView::checkFiles(app);
}

} // namespace dz
