#include "util/DataManager.h"

#include "app/App.h"
#include "app/Config.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/services/Services.h"

#include <algorithm>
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

int gearsIn(const WorldEntry& world, int levelNumber) {
    const auto entry = std::find_if(world.levels.begin(), world.levels.end(),
                                    [&](const LevelEntry& level) { return level.levelNumber == levelNumber; });
    return entry == world.levels.end() ? 0 : entry->totalGears;
}

// Records that the campaign lacks, or that repeat an earlier one, are never read, and gears beyond a level's own would
// count on the map: none of them is kept. The intro keeps the gears of the first level, whose slots it fills.
void keepToCampaign(const Config& config, std::vector<WorldRecord>& worlds) {
    std::vector<WorldRecord> kept;
    for (WorldRecord& world : worlds) {
        const auto entry = std::find_if(config.worlds.begin(), config.worlds.end(), [&](const WorldEntry& known) {
            return known.worldNumber == world.worldNumber;
        });
        const auto isRepeat = [&](const WorldRecord& earlier) { return earlier.worldNumber == world.worldNumber; };
        if (entry == config.worlds.end() || std::any_of(kept.begin(), kept.end(), isRepeat)) continue;
        std::vector<LevelRecord> levels;
        for (LevelRecord& level : world.levels) {
            const auto isSame = [&](const LevelRecord& earlier) { return earlier.levelNumber == level.levelNumber; };
            if (!isPlayable(config, world.worldNumber, level.levelNumber) ||
                std::any_of(levels.begin(), levels.end(), isSame))
                continue;
            const int gears = gearsIn(*entry, std::max(level.levelNumber, 1));
            if (std::ssize(level.gearStatus) > gears) level.gearStatus.resize(static_cast<std::size_t>(gears));
            levels.push_back(std::move(level));
        }
        world.levels = std::move(levels);
        kept.push_back(std::move(world));
    }
    worlds = std::move(kept);
}

// A good file is never replaced with one that the next start would refuse.
void requireReadable(const std::string& text, const Config& config) {
    if (text.size() > kLargestDocumentBytes) {
        throw Failure(fmt::format("cannot write {}: it would hold {} bytes, more than the {} that a start reads",
                                  config.saveFileName, text.size(), kLargestDocumentBytes));
    }
    try {
        decodeSave(text, config.checksumTokens);
    } catch (const Failure& failure) {
        throw Failure(
            fmt::format("cannot write {}: a start would refuse it, as {}", config.saveFileName, failure.what()));
    }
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
    auto record = readSave();
    // A player who started the game from a menu sees no terminal. A save that was read goes on as it was: only a new
    // game begins with the template.
    if (templateRefusal_) {
        app_.runtime().services().showAlert(
            {.title = "THE SAVE TEMPLATE CANNOT BE USED",
             .message = fmt::format("{}.\n{}", *templateRefusal_,
                                    record ? "YOUR SAVED GAME IS KEPT. A NEW GAME WOULD BEGIN WITH THE TEMPLATE THAT "
                                             "THE GAME WAS BUILT WITH."
                                           : "A NEW GAME BEGINS WITH THE TEMPLATE THAT THE GAME WAS BUILT WITH.")});
    }
    if (record) {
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
        const std::string text = encodeSave(gameData_, config.checksumTokens);
        requireReadable(text, config);
        if (mustMoveSaveAside_) {
            keptAs_ = files.moveAside(Folder::Documents, config.saveFileName);
            app_.log().report("The old save is kept as {}", *keptAs_);
            mustMoveSaveAside_ = false;
        }
        files.write(Folder::Documents, config.saveFileName, text);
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

GameData DataManager::readTemplate() {
    const Config& config = app_.config();
    try {
        const std::string text =
            app_.runtime().files().read(Folder::Resource, config.templateFileName, kLargestDocumentBytes);
        checkSaveTemplate(config.templateFileName, text);
        try {
            return decodeSave(text, config.checksumTokens);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{} cannot be used: {}", config.templateFileName, failure.what()));
        }
    } catch (const Failure& failure) {
        // As the settings do: the game goes on with the one that it was built with, signed with the settings' tokens as
        // the build signs it, and the file is left as it is. Read and written as ever, the save is not touched.
        app_.log().report("{}", failure.what());
        templateRefusal_ = failure.what();
        const std::string shipped = signSaveTemplate("content/settings/saveDataTemplate.json",
                                                     std::string(shippedSaveTemplateText()), config.checksumTokens);
        return decodeSave(shipped, config.checksumTokens);
    }
}

std::optional<GameData> DataManager::readSave() {
    const Config& config = app_.config();
    try {
        const auto text = app_.runtime().files().readIfPresent(Folder::Documents, config.saveFileName);
        if (!text) return std::nullopt;
        GameData record = decodeSave(*text, config.checksumTokens, *template_);
        keepToCampaign(config, record.saveData.worlds);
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

// Once, until a write succeeds again or a level begins. A player who started the game from a menu sees no terminal, and
// would play on.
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
