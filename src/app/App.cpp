/*
 * Builds the game's shared services, wires them to the runtime's events and takes them down again.
 * The public constructors both end in the private one, which creates State, sets up the display
 * and connects the handlers. Nothing is loaded or shown until ApplicationStart arrives, when
 * start() brings up the services and then goes to the first scene. Most accessors reach through
 * state_, so they work only once State has been built.
 */
#include "app/App.h"

#include "app/Config.h"
#include "app/DebugTools.h"
#include "app/Device.h"
#include "app/SceneNames.h"
#include "network/GameServices.h"
#include "network/InAppAds.h"
#include "network/InAppPurchases.h"
#include "platform/core/Failure.h"
#include "platform/core/Properties.h"
#include "platform/display/Display.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/services/local/Ledger.h"
#include "spritesheets/Atlases.h"
#include "util/DataManager.h"
#include "util/Localization.h"
#include "util/Sfx.h"
#include "util/Upgrades.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr std::string_view kApplicationName = "DuzizOza";

SystemBarMode barModeFor(std::string_view androidVersion) {
    constexpr double kFirstImmersiveVersion = 4.4;
    // Three characters hold the major and minor number of an early version: "4.4.2" is cut to
    // "4.4", which parses and counts as immersive. A text that gives no number counts as 0 and
    // gets LowProfile.
    const bool isImmersive = parseNumber(androidVersion.substr(0, 3)).value_or(0) >= kFirstImmersiveVersion;
    return isImmersive ? SystemBarMode::ImmersiveSticky : SystemBarMode::LowProfile;
}

// Each screen answers the back key itself; this only keeps the platform from leaving the game on it.
void swallowBackKey(KeyEvent& event) {
    // The release alone is marked as handled; the press passes on as it came.
    if (event.key == Key::Back && event.phase == KeyPhase::Up) event.isHandled = true;
}

} // namespace

struct App::State {
    // While this runs, the App's state_ is not yet set. The members may keep the reference to the
    // App, but their constructors cannot call config() or any other accessor that goes through
    // state_. The config comes first because members are initialised in the order of their
    // declaration.
    State(App& app, Config settings)
        : config(std::move(settings)), device(app.runtime().device()), dataManager(app), upgrades(app), sfx(app),
          localization(app), atlases(app.runtime()), purchases(app), ads(app), gameServices(app) {}

    Config config;
    Device device;
    DataManager dataManager;
    Upgrades upgrades;
    Sfx sfx;
    Localization localization;
    Atlases atlases;
    InAppPurchases purchases;
    InAppAds ads;
    GameServices gameServices;
    Scope scope;
    std::optional<std::string> settingsRefusal;
};

struct App::Settings {
    Config config;
    std::optional<std::string> refusal;
};

// The lambda is called on the spot, so the try covers the reading of the settings and nothing
// else. A Failure thrown while State is built still leaves the constructor.
App::App(Runtime& runtime)
    : App(runtime, [&runtime]() -> Settings {
          try {
              return {.config = loadConfig(runtime.files())};
          } catch (const Failure& failure) {
              runtime.log.report("{}", failure.what());
              return {.config = shippedConfig(), .refusal = failure.what()};
          }
      }()) {}

App::App(Runtime& runtime, Config config) : App(runtime, Settings{.config = std::move(config)}) {}

App::App(Runtime& runtime, Settings settings)
    : runtime_(runtime), state_(std::make_unique<State>(*this, std::move(settings.config))) {
    state_->settingsRefusal = std::move(settings.refusal);
    // Set before onResize() below, which works out the screen edges from the display's content.
    runtime.display().setContent(contentSettingsFor(runtime.device().pixelWidth, runtime.device().pixelHeight));
    SystemUi& systemUi = runtime.services().systemUi;
    systemUi.prefersHomeIndicatorAutoHidden = true;
    systemUi.defersEdgeGestures = true;
    systemUi.isStatusBarHidden = true;
    onResize();
    runtime.log.isPrinting = config().debugMode;
    localization().checkTranslations();
    localization().checkDialogueSigns();

    const Scope& scope = state_->scope;
    runtime.input().keyed.connect(scope, swallowBackKey);
    runtime.resized.connect(scope, [this] { onResize(); });
    runtime.system.connect(scope, [this](SystemEvent event) { onSystemEvent(event); });
    if (config().debugMode) attachScreenshotKey(runtime, scope);
}

App::~App() {
    // The order matters. With the scope closed, no event reaches an App that is half gone. The
    // scenes and the stage are then emptied and the dead freed while state_ still stands, for
    // members are destroyed after this body, and what is on the stage may still use the sounds or
    // atlases.
    state_->scope.close();
    scenes().removeAll();
    runtime_.stage().destroyChildren();
    runtime_.freeDead();
}

const Config& App::config() const {
    return state_->config;
}

const std::optional<std::string>& App::settingsRefusal() const {
    return state_->settingsRefusal;
}

void App::setSettingsAside(const std::string& reason) {
    // A stored refusal means that the shipped settings are already in use, so there is nothing
    // left to fall back on.
    if (state_->settingsRefusal) throw Failure(reason);
    log().report("{}", reason);
    state_->settingsRefusal = reason;
    // Replaced in place: a reference from config() stays good and shows the new values, but one to
    // a string or list entry inside it may not outlive this. The debug switch can differ between
    // the two, so the log is set again below.
    state_->config = shippedConfig();
    runtime_.log.isPrinting = config().debugMode;
}

const Device& App::device() const {
    return state_->device;
}

GameData& App::gameData() const {
    return state_->dataManager.gameData();
}

// Const, yet it gives out a mutable reference, since the constness of the App does not reach
// through the pointer to State.
DataManager& App::dataManager() const {
    return state_->dataManager;
}

Upgrades& App::upgrades() const {
    return state_->upgrades;
}

Sfx& App::sfx() const {
    return state_->sfx;
}

Localization& App::localization() const {
    return state_->localization;
}

Atlases& App::atlases() const {
    return state_->atlases;
}

InAppPurchases& App::purchases() const {
    return state_->purchases;
}

InAppAds& App::ads() const {
    return state_->ads;
}

GameServices& App::gameServices() const {
    return state_->gameServices;
}

const Atlas& App::atlas(AtlasId id) const {
    return atlases().get(id);
}

std::string App::translate(std::string_view key) const {
    return localization().translate(key);
}

void App::logScreenName(std::string_view name) const {
    runtime_.services().analytics().logScreenName(name);
}

void App::onResize() {
    if (device().isAndroid) runtime_.services().systemUi.barMode = barModeFor(runtime_.device().platformVersion);
    edges_ = ScreenEdges::of(runtime_.display().screen().content);

    // The edges are new by now, so a scene that lays itself out by them sees the right ones. The
    // overlay is told after the scene beneath it, and not at all where there is no current scene.
    Scene* scene = scenes().current();
    if (!scene) return;
    scene->onResize();
    if (Scene* overlay = scenes().overlay()) overlay->onResize();
}

void App::onSystemEvent(SystemEvent event) {
    switch (event) {
    case SystemEvent::ApplicationStart: start(); break;
    case SystemEvent::ApplicationSuspend:
    // Suspending saves as well as exiting, since a suspended application may be ended without
    // another event.
    case SystemEvent::ApplicationExit: dataManager().save(); break;
    case SystemEvent::ApplicationResume: onResize(); break;
    }
}

void App::startServices() {
    Ledger::removeAbandonedDrafts(runtime_);
    dataManager().load(); // first, for it holds the sound switches
    // A player who started the game from a menu sees no terminal.
    if (const auto& refusal = settingsRefusal()) {
        runtime_.services().showAlert(
            {.title = "THE SETTINGS CANNOT BE USED",
             .message = fmt::format("{}.\nTHE GAME GOES ON WITH THE SETTINGS IT WAS BUILT WITH.", *refusal)});
    }
    localization().tellOfRefusal();
    sfx().initialize();
    purchases().initialize();
    ads().initialize();
    runtime_.services().analytics().start(kApplicationName, device().choose(config().googleAnalytics).value_or(""));
}

void App::start() {
    runtime_.input().setMultitouch(false); // menus take one finger at a time; a level switches it on
    startServices();
    // Comes after the services, so the first scene finds the save loaded and the sounds
    // initialised.
    scenes().gotoScene(scene::kSplash);
    if (config().debugMode) startMemoryLog(runtime_, state_->scope);
}

} // namespace dz
