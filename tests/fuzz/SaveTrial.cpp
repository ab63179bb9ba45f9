/*
 * Decodes bytes as a save without a checksum, encodes the record with the game's own checksum
 * tokens, and requires that decoding gives the same record back. A record unlike the last one
 * played is then written to a folder and played through a Driver. Whatever the Driver reports is
 * thrown as std::logic_error.
 */
#include "fuzz/SaveTrial.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/Driver.h"
#include "model/SaveFile.h"
#include "platform/core/Failure.h"
#include "platform/scenes/SceneManager.h"

namespace dz {
namespace {

constexpr int kFramesOnMap = 60;
constexpr int kFramesInLevel = 30;

} // namespace

SaveTrial::SaveTrial() : config_(drive::Driver().app().config()) {}

bool SaveTrial::run(std::string_view bytes) {
    GameData record;
    try {
        record = decodeUnsignedSave(bytes);
    } catch (const Failure&) {
        return false;
    }
    const std::string save = encodeSave(record, config_.checksumTokens);
    if (decodeSave(save, config_.checksumTokens) != record) throw std::logic_error("the save reads back differently");
    // Most mutations change nothing that is read, and playing is slow.
    if (record != std::exchange(lastPlayed_, record)) play(save);
    return true;
}

void SaveTrial::play(const std::string& save) const {
    // Declared before the driver, so the folder outlives the game that reads the save in it.
    const TemporaryFolder documents;
    writeFile(documents.path() / config_.saveFileName, save);
    drive::Driver driver({.launch = {.documents = documents.path().string()}});
    driver.app().scenes().gotoScene(scene::kLevelSelect);
    driver.step(kFramesOnMap);
    driver.app().scenes().gotoScene(scene::kGame);
    driver.step(kFramesInLevel);
    driver.press(Key::Back);
    if (!driver.reported().empty()) throw std::logic_error(driver.reported().front());
}

} // namespace dz
