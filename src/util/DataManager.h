#pragma once

#include "model/GameData.h"

namespace dz {

class App;

// Keeps the save record and is alone in touching its file.
class DataManager {
public:
    explicit DataManager(App& app) : app_(app) {}

    GameData& gameData() { return gameData_; }

    // Takes the saved record, or else the template's. A save that is of no use is first moved aside. A template that
    // is missing or refused gives way to the one that the game was built with, told on stderr and in an alert, and
    // its file is left as it is; one that the game was built with that is refused too is a Failure, and then nothing
    // is written.
    void load();
    // Why the template among the resources was set aside, if it was.
    const std::optional<std::string>& templateRefusal() const { return templateRefusal_; }
    // Writes the whole record. A write that fails leaves the old file and answers false; the first of a run of them is
    // reported, and told on screen.
    bool save();
    // A write that goes on failing is told again: from each level on, whose result deserves a word of its own.
    void tellFailureAgain() { isFailingToSave_ = false; }
    // Starts again from the template, and saves.
    void clear(bool keepSettings);
    // Stores the default button layout for the present screen, and saves.
    void setupDefaultControls();

private:
    GameData readTemplate();
    std::optional<GameData> readSave();
    void publishRecord(GameData record);
    void tellOfUnusableSave();
    void tellOfFailedSave(const std::string& reason);

    App& app_;
    GameData gameData_;
    std::optional<GameData> template_; // absent until loaded
    std::optional<std::string> templateRefusal_;
    bool mustMoveSaveAside_ = false;
    std::optional<std::string> unusable_; // why the save that was read is of no use, until the player is told
    std::optional<std::string> keptAs_;   // where the last save of no use was moved
    bool isFailingToSave_ = false;        // and told
};

} // namespace dz
