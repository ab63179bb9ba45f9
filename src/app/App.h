#pragma once

#include "app/ScreenEdges.h"
#include "platform/Runtime.h"
#include "platform/core/Properties.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

class Atlas;
class Atlases;
class DataManager;
class GameServices;
class InAppAds;
class InAppPurchases;
class Localization;
class Sfx;
class Upgrades;
enum class AtlasId;
struct Config;
struct Device;
struct GameData;

// The game's shell: it owns the configuration, the save record and the shared services, and answers the application's
// events. The save is loaded and the first scene shown when the runtime announces the start.
class App {
public:
    // Reads the configuration from the resources. Where that file is refused, the game goes on with the settings that
    // it was built with, and says why on stderr and, once it has begun, in an alert.
    explicit App(Runtime& runtime);
    App(Runtime& runtime, Config config);
    // Takes the scenes and whatever stands on the stage with it.
    ~App();

    // The level that is playing or about to play.
    int currentWorldNumber = 1;
    int currentLevelNumber = 0;
    // Where a test plays a few rows of a level, which need neither fill the screen nor hold the level's gears.
    bool isSketch = false;
    // Where a test gathers what the levels ask of their map objects' properties and of their scenes' dialogue.
    AskLedger* asks = nullptr;
    // Where a test of the objects of a level starts it at once, without the start script that its map names.
    bool skipsStartScripts = false;

    Runtime& runtime() const { return runtime_; }
    const Log& log() const { return runtime_.log; }
    Random& random() const { return runtime_.random(); }
    SceneManager& scenes() const { return runtime_.scenes(); }

    const Config& config() const;
    // Why the settings file was set aside for the settings that the game was built with, if it was.
    const std::optional<std::string>& settingsRefusal() const;
    // Sets the settings file aside for a refusal met once it has been read, as of a name too wide for its place. One
    // of the settings that the game was built with is a Failure: they are its own.
    void setSettingsAside(const std::string& reason);
    const Device& device() const;
    const ScreenEdges& edges() const { return edges_; }
    // Changed in place by everybody. The reference stays good across a reset.
    GameData& gameData() const;

    DataManager& dataManager() const;
    Upgrades& upgrades() const;
    Sfx& sfx() const;
    Localization& localization() const;
    Atlases& atlases() const;
    InAppPurchases& purchases() const;
    InAppAds& ads() const;
    GameServices& gameServices() const;

    const Atlas& atlas(AtlasId id) const;
    // The English text in the current language, as glyph bytes.
    std::string translate(std::string_view key) const;
    // Tells the analytics service which screen is showing.
    void logScreenName(std::string_view name) const;

    // The start of the application short of its first scene, for whoever wants to begin somewhere else.
    void startServices();
    // Recomputes the screen edges and tells the current scene and its overlay.
    void onResize();

private:
    struct State;
    struct Settings;

    App(Runtime& runtime, Settings settings);
    void onSystemEvent(SystemEvent event);
    void start();

    Runtime& runtime_;
    ScreenEdges edges_;
    std::unique_ptr<State> state_;
};

} // namespace dz
