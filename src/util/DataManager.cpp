#include "util/DataManager.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/services/Services.h"

#include <cctype>
#include <filesystem>
#include <utility>

namespace dz {
namespace {

bool isPlayable(const Config& config, int worldNumber, int levelNumber) {
    if (worldNumber == 1 && levelNumber == 0) return true; // the intro
    for (const WorldEntry& world : config.worlds) {
        if (world.worldNumber == worldNumber) return levelNumber >= 1 && levelNumber <= std::ssize(world.levels);
    }
    return false;
}

// The reason is a sentence of the files' or the reader's, in small letters, and begins a message.
std::string asSentence(std::string reason) {
    if (!reason.empty()) reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    return reason;
}

} // namespace

void DataManager::load() {
    app_.log().print("DataManager: Loading save");
    template_ = readTemplate();
    // What a game that was ended while it saved left behind.
    app_.runtime().files().removeAbandonedDrafts(Folder::Documents, {}, app_.config().saveFileName);
    if (auto record = readSave()) {
        publishRecord(std::move(*record));
    } else {
        clear(false);
        if (unusable_) tellOfUnusableSave();
    }
}

bool DataManager::save() {
    if (!template_) return false;
    app_.log().print("DataManager: Saving save");
    gameData_.saveData.currentWorldNumber = app_.currentWorldNumber;
    gameData_.saveData.currentLevelNumber = app_.currentLevelNumber;

    const Files& files = app_.runtime().files();
    const Config& config = app_.config();
    try {
        if (mustMoveSaveAside_) {
            keptAs_ = files.moveAside(Folder::Documents, config.saveFileName);
            app_.log().report("The old save is kept as {}", *keptAs_);
            mustMoveSaveAside_ = false;
        }
        files.write(Folder::Documents, config.saveFileName, encodeSave(gameData_, config.checksumTokens));
        isFailingToSave_ = false;
        return true;
    } catch (const Failure& failure) {
        if (!std::exchange(isFailingToSave_, true)) tellOfFailedSave(failure.what());
        return false;
    }
}

void DataManager::clear(bool keepSettings) {
    if (!template_) return;
    app_.log().print("DataManager: clear");
    GameData record = *template_;
    if (keepSettings) {
        // The tips come again, but their second showings do not.
        GameSettings& settings = record.gameSettings = gameData_.gameSettings;
        settings.heartTutorialShown = false;
        settings.itemTutorialShown = false;
        settings.waterToggleTutorialShown = false;
        settings.rateAppShown = false;
    }
    publishRecord(std::move(record));
    save();
}

void DataManager::setupDefaultControls() {
    gameData_.controls = defaultControls(app_.edges().size());
    save();
}

GameData DataManager::readTemplate() const {
    const Config& config = app_.config();
    try {
        return decodeSave(app_.runtime().files().read(Folder::Resource, config.templateFileName, kLargestDocumentBytes),
                          config.checksumTokens);
    } catch (const Failure& failure) {
        app_.log().print("DataManager: error loading template.");
        throw Failure(fmt::format("{} cannot be used: {}", config.templateFileName, failure.what()));
    }
}

std::optional<GameData> DataManager::readSave() {
    const Config& config = app_.config();
    try {
        const auto text = app_.runtime().files().readIfPresent(Folder::Documents, config.saveFileName);
        if (!text) return std::nullopt;
        GameData record = decodeSave(*text, config.checksumTokens, *template_);
        if (SaveData& progress = record.saveData;
            !isPlayable(config, progress.currentWorldNumber, progress.currentLevelNumber)) {
            progress.currentWorldNumber = template_->saveData.currentWorldNumber;
            progress.currentLevelNumber = template_->saveData.currentLevelNumber;
        }
        return record;
    } catch (const Failure& failure) {
        app_.log().report("{} cannot be used, so a new game begins: {}", config.saveFileName, failure.what());
        unusable_ = failure.what();
        mustMoveSaveAside_ = true;
        return std::nullopt;
    }
}

// A player who started the game from a menu sees no terminal.
void DataManager::tellOfUnusableSave() {
    const Files& files = app_.runtime().files();
    // A linked save is set aside beside the file that the link leads to, and then named in full.
    const auto where = [&](const std::string& path) {
        const std::filesystem::path file = std::filesystem::path(path).is_absolute()
                                               ? std::filesystem::path(path)
                                               : std::filesystem::absolute(files.locate(Folder::Documents, path));
        return file.lexically_normal().string();
    };
    const std::string kept = keptAs_ ? fmt::format("THE OLD SAVE IS KEPT AS {}", where(*keptAs_))
                                     : fmt::format("THE OLD SAVE STAYS AT {}", where(app_.config().saveFileName));
    app_.runtime().services().showAlert(
        {.title = "THE SAVE CANNOT BE USED",
         .message = fmt::format("{}. A NEW GAME BEGINS.\n{}", asSentence(std::move(*unusable_)), kept)});
    unusable_.reset();
}

// Once, until a write succeeds again. A player who started the game from a menu sees no terminal, and would play on.
void DataManager::tellOfFailedSave(const std::string& reason) {
    app_.log().report("The game was not saved: {}", reason);
    app_.runtime().services().showAlert(
        {.title = "THE GAME CANNOT BE SAVED",
         .message = fmt::format("{}.\nPROGRESS IS NOT BEING KEPT.", asSentence(reason))});
}

void DataManager::publishRecord(GameData record) {
    app_.log().print("Current world: {}", record.saveData.currentWorldNumber);
    app_.log().print("Current level: {}", record.saveData.currentLevelNumber);
    gameData_ = std::move(record);
    app_.currentWorldNumber = gameData_.saveData.currentWorldNumber;
    app_.currentLevelNumber = gameData_.saveData.currentLevelNumber;

    ControlLayout& controls = gameData_.controls;
    if (controls == ControlLayout{}) {
        setupDefaultControls();
    } else if (controls.device == app_.edges().size()) {
        // A layout for another screen is left alone: the first level replaces it whole.
        controls = keptOnScreen(controls, controls.device);
    }
}

} // namespace dz
