/*
 * Places the animated marker on the world map's player layer, standing still at first, and gives
 * access to the hearts and scrap of the save record. No count is kept here: each call reads the
 * record, so a purchase shows at once to whoever asks next.
 */
#include "levelSelect/LevelMapPlayer.h"

#include "app/App.h"
#include "ostrel/Ostrel.h"
#include "platform/display/Group.h"
#include "spritesheets/Atlas.h"
#include "util/DataManager.h"

namespace dz {
namespace {

constexpr int kMostHearts = 10;
constexpr std::size_t kStillFrames = 10;
// His feet, not his middle, stand on the road.
constexpr double kLift = 12;

Sequences markerSequences(const Atlas& icons) {
    std::vector<ImageFrame> stand = icons.frames("KelvoIdle", 1, 7);
    // The plain icon ten times, then the seven idle frames, so that he stands still for most of
    // the sequence.
    stand.insert(stand.begin(), kStillFrames, icons.frame("KelvoMapIcon"));
    return {{"stand", stand, 4250}, {"walk", icons.frames("KelvoMapWalk", 1, 4), 300}};
}

} // namespace

LevelMapPlayer::LevelMapPlayer(App& app, ostrel::Ostrel& ostrel)
    : app_(app), picture_(ostrel.getMapObj()->add<AnimatedImage>(markerSequences(app.atlas(AtlasId::MapIcons)))) {
    app.log().print("LevelMapPlayer: new");
    ostrel.addSprite(picture_, {.layer = ostrel.getSpriteLayer(levelOf(LevelSelectMapLayer::Player)),
                                .locX = 10,
                                .locY = 14,
                                .offsetX = 0,
                                .offsetY = -kLift});
    stop();
}

ostrel::MapSprite& LevelMapPlayer::sprite() const {
    return *ostrel::MapSprite::of(picture_);
}

int LevelMapPlayer::maxHp() const {
    return app_.gameData().saveData.totalHearts;
}

int LevelMapPlayer::scrap() const {
    return app_.gameData().saveData.totalScrap;
}

void LevelMapPlayer::buyHeart(int cost) {
    // Scrap equal to the cost is enough and leaves 0.
    if (maxHp() == kMostHearts || scrap() < cost) return;
    SaveData& saved = app_.gameData().saveData;
    // Both counts change before the save, so that the payment and the heart are written together.
    saved.totalScrap -= cost;
    ++saved.totalHearts;
    app_.dataManager().save();
}

} // namespace dz
