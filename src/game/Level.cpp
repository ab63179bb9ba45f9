/*
 * Keeps the sprites, boxes, haul, running script and outcome of one level in step while it is
 * played. A sprite comes in through addSprite, which lists it, gives it a box and announces it;
 * forget removes the box at once, but the list is compacted later by a frame listener. Scripts are
 * built in makeScript, and loadScript makes one of them the level's own. Whichever of
 * claimCompletion and onLevelFailed comes first sets outcome_, which shuts out other endings,
 * scene changes and ordinary scripts. isOutcomeReported_ is separate, so that a win can be claimed
 * early and still reach the host once.
 */
#include "game/Level.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/LevelDetails.h"
#include "game/sprite/Player.h"
#include "game/sprite/collectibles/ScrapTotal.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/util/Camera.h"
#include "kinds/Declarations.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Utf8.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace dz {
namespace {

// "24 x 24": the size of an object of that kind as the baker makes it, which fits it.
std::string sizeOfKind(const std::string& kind) {
    const kinds::Kind* declared = kinds::shippedDeclarations().kind(kind);
    // An unknown kind, or one without a layout, falls back to 24x24. A first layout entry of
    // "32x16" comes out as "32 x 16".
    std::string size = declared == nullptr || declared->layout.empty() ? "24x24" : declared->layout.front();
    if (const std::size_t by = size.find('x'); by != std::string::npos) size.replace(by, 1, " x ");
    return size;
}

} // namespace

Level::Level(App& owner, ostrel::Ostrel& tileMap, LevelHost& scene, std::optional<LevelCarryOver> carryOver)
    : Mortal(owner.runtime()), app(owner), ostrel(tileMap), host(scene), worldNumber(owner.currentWorldNumber),
      levelNumber(owner.currentLevelNumber), isBossLevel(LevelDetails(owner).isBossLevel(worldNumber, levelNumber)),
      carryOver_(std::move(carryOver)) {
    app.log().print("Level: new");
    const LevelDetails details(app);
    // A carried haul wins over the saved record, so gears and items found before entering a
    // sub-scene still count there.
    haul = carryOver_ ? carryOver_->haul : Haul{.gearStatus = details.getGearStatus(worldNumber, levelNumber)};

    addLevelResponses(boxWorld, *this);
    // A frame listener of its own is the one place that is never inside a walk of the sprites.
    runtime().enterFrame.connect(scope(), [this] {
        // The flag is cleared before compacting, so a sprite destroyed from here on asks for a
        // fresh pass on a later frame.
        if (std::exchange(hasDestroyedSprites_, false)) sprites.compact();
    });
}

Level::~Level() = default;

void Level::onDestroy() {
    app.log().print("Level: destroy");
    background.reset();
    backgroundGroup_.destroy();
    // Slots are emptied rather than erased, so the indexes of a stepUpdateListeners loop that is
    // still running stay valid.
    for (std::size_t i = updateListeners_.size(); i-- > 0;)
        updateListeners_[i].reset();
    // The pool's splashes are sprites, and go with the rest.
    app.log().print("effectFactory: destroy");
    sprites.forEachBackward([](Sprite& sprite) { sprite.destroy(); });
    camera.reset();
    currentScript_.reset();
}

Player& Level::player() const {
    if (player_ == nullptr) failOnEmptyHandle();
    return *player_;
}

void Level::addSprite(std::unique_ptr<Sprite> sprite, unsigned hooks) {
    // The reference stays good after the move below, since only ownership changes hands and the
    // object stays where it is.
    Sprite& added = *sprite;
    added.hooks_ = hooks;
    sprites.add(std::move(sprite));
    // A sprite that arrives after the level's own teardown would miss the walk in onDestroy, so it
    // is destroyed here. It stays listed, so the reference that spawn returns still has an object
    // behind it.
    if (isDestroyed()) added.destroy();
    if (added.isDestroyed()) return;

    if (added.isBoxEnabled) {
        const Rect box = added.box();
        // Asking for both sides to be positive and negating the whole also refuses a size that is
        // NaN, which a test for <= 0 would let through.
        if (!(box.width > 0 && box.height > 0)) {
            report(added.object,
                   fmt::format("has no width or no height ({} x {}); give it both in the editor, such as {}", box.width,
                               box.height, sizeOfKind(added.object.properties.text("subType", ""))));
            added.destroy();
            return;
        }
        boxWorld.add(added, box);
    }
    // Comes last, so listeners find the box in place and never hear of a sprite that was refused.
    spriteAdded.emit(added);
}

void Level::forget(Sprite& sprite) {
    boxWorld.remove(sprite);
    // Only a mark is left, because a sprite can be destroyed in the middle of a walk over the
    // list.
    hasDestroyedSprites_ = true;
}

int Level::layerOf(MapLayer layer) const {
    return ostrel.getSpriteLayer(levelOf(layer)).value_or(1);
}

void Level::report(const ObjectRecord& object, std::string_view problem) const {
    // What the map maker wrote is quoted short and on one line.
    host.notice(fmt::format("{}: the {} \"{}\" at ({}, {}) {}", mapFileName_,
                            excerptOf(object.properties.text("subType", "object")), excerptOf(object.name), object.x,
                            object.y, problem));
}

Rect Level::screenRect() const {
    const ScreenEdges& edges = app.edges();
    // The same screen covers a different part of the level on each layer, so both corners are
    // converted on the hero's. This needs a hero: player() fails without one.
    const int layer = player().layer();
    const Vec2 topLeft = ostrel.screenToLevelPos({edges.leftX, edges.topY}, layer);
    const Vec2 bottomRight = ostrel.screenToLevelPos({edges.rightX, edges.bottomY}, layer);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The box is taken as centred on the sprite, whatever its offsets.
bool Level::isSpriteOnScreen(const Sprite& sprite, const Rect& screen, Vec2 margin) {
    if (sprite.dontCheckOnScreen) return false;
    const Vec2 centre = sprite.levelPos();
    const Rect box = sprite.getBoundingBox();
    // Touching an edge counts as being on screen. With the left edge at 0 and no margin, a box 20
    // wide centred on x = -10 still passes, and one centred on -11 does not.
    return centre.x - box.width / 2 <= screen.right() + margin.x &&
           centre.x + box.width / 2 >= screen.left() - margin.x &&
           centre.y - box.height / 2 <= screen.bottom() + margin.y &&
           centre.y + box.height / 2 >= screen.top() - margin.y;
}

bool Level::shouldSpritesSoundPlay(const Sprite& sprite) const {
    if (sprite.noSfx) return false;
    // A sprite in view sounds, and one out of view is silent unless it belongs to both a sound
    // group and an update group.
    if (sprite.isOnScreen || !sprite.sfxGroup || !sprite.updateGroupName) return sprite.isOnScreen;

    bool isSilentMemberInView = false;
    sprites.forEach([&](const Sprite& member) {
        // An off-screen member may sound on behalf of a noSfx member of its update group that is
        // in view, so a group is heard while just its silent part shows.
        isSilentMemberInView |= member.noSfx && member.isOnScreen && member.groupUpdater &&
                                member.updateGroupName == sprite.updateGroupName;
    });
    return isSilentMemberInView;
}

void Level::updateBackground() {
    if (background) background->update(ostrel);
}

std::string Level::keyOf(std::string_view itemName) const {
    // The map's name is part of the key because one haul travels between maps: "crate" in map
    // "cave" becomes "cave-crate" and does not clash with a "crate" elsewhere.
    return std::string(mapFileName_).append("-").append(itemName);
}

bool Level::isItemCollected(std::string_view name) const {
    const auto& keys = haul.collectedItems;
    return std::find(keys.begin(), keys.end(), keyOf(name)) != keys.end();
}

bool Level::isItemNameLikeCollected(std::string_view prefix) const {
    const auto& keys = haul.collectedItems;
    const std::string start = keyOf(prefix);
    // This is a plain prefix test, so "crate1" also matches a collected "crate10".
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return key.starts_with(start); });
}

void Level::onCollectItem(std::string_view name) {
    if (!isItemCollected(name)) haul.collectedItems.push_back(keyOf(name));
}

Owned<LevelScript> Level::makeScript(std::string_view name, ScriptArgs args) {
    // A caller's own restartLevel is kept. The default captures this level, so the script must not
    // outlive it.
    if (!args.restartLevel) args.restartLevel = [this] { host.restart(); };
    Owned<LevelScript> script = host.makeScript(name, *this, std::move(args));
    if (!script) host.notice(fmt::format("{}: there is no script named \"{}\"", mapFileName_, name));
    return script;
}

LevelScript* Level::loadScript(std::string_view name, ScriptArgs args) {
    // Once there is an outcome, only a script flagged as its animation may load; a destroyed level
    // takes none.
    if (isDestroyed() || (outcome_ && !args.isOutcomeAnimation)) {
        app.log().print("Level: loadScript. Not allowing after death:{}", name);
        return nullptr;
    }
    app.log().print("Level: loadScript {}", name);
    // The old script is torn down before the new one is built, so the two never overlap. An
    // unknown name leaves the old one running, and makeScript still gives the notice.
    if (host.hasScript(name)) currentScript_.reset();
    Owned<LevelScript> script = makeScript(name, std::move(args));
    if (!script) return nullptr;
    currentScript_ = std::move(script);
    return currentScript_.get();
}

LevelScript* Level::runScript(std::string_view name, ScriptArgs args) {
    LevelScript* script = loadScript(name, std::move(args));
    if (script != nullptr) script->execute();
    return script;
}

bool Level::claimCompletion() {
    if (outcome_) return false;
    // Set before the calls below, so a second claim made from inside them gets false.
    outcome_ = LevelOutcome::Completed;
    ScrapTotalCollector::settleAll(*this);
    if (!isDestroyed()) host.recordCompletion();
    return true;
}

void Level::onLevelComplete(const LevelCompleteOptions& options) {
    // The answer is ignored on purpose: the win may have been claimed earlier, and the host must
    // still hear of it. After a failure the flag in the next line is already set, so nothing is
    // reported.
    claimCompletion();
    if (!isDestroyed() && !std::exchange(isOutcomeReported_, true)) host.onLevelComplete(options);
}

void Level::recordCompletion() {
    // Marking the win as reported keeps a later onLevelComplete from reaching the host.
    if (claimCompletion() && !isDestroyed()) isOutcomeReported_ = true;
}

void Level::onLevelFailed(LevelOutcome outcome) {
    if (outcome_ || isDestroyed()) return;
    outcome_ = outcome;
    isOutcomeReported_ = true;
    host.onLevelFailed(outcome);
}

void Level::onSceneChange(const Properties& sceneProperties) {
    if (outcome_ || isDestroyed()) return;
    // Leaving for another scene is no outcome, so outcome_ stays empty, but settling still comes
    // before the host takes over.
    ScrapTotalCollector::settleAll(*this);
    host.onSceneChange(sceneProperties);
}

void Level::stepUpdateListeners() {
    // Counting down by index lets a listener add others during its update. With three in the list,
    // a new one lands at index 3 and waits for the next step.
    for (std::size_t i = updateListeners_.size(); i-- > 0;) {
        if (UpdateListener* listener = updateListeners_[i].get()) listener->update();
    }
    std::erase_if(updateListeners_, [](const Owned<UpdateListener>& listener) { return !listener; });
}

void Level::update() {
    if (currentScript_) currentScript_->update();
}

void Level::pause() {
    // Set before the hooks here and cleared after them in unpause, so isPaused() is true inside
    // both kinds of hook.
    isPaused_ = true;
    sprites.forEach([](Sprite& sprite) {
        sprite.pauseAnimation(true);
        sprite.onPause();
    });
    for (const auto& listener : updateListeners_) {
        if (listener) listener->onPause();
    }
    if (currentScript_) currentScript_->onPause();
}

void Level::unpause() {
    sprites.forEach([](Sprite& sprite) {
        sprite.unpauseAnimation();
        sprite.onUnpause();
    });
    for (const auto& listener : updateListeners_) {
        if (listener) listener->onUnpause();
    }
    if (currentScript_) currentScript_->onUnpause();
    isPaused_ = false;
}

void Level::bringToFront() {
    if (controls) controls->bringToFront();
    // Raised after the controls, so the hud ends up above them.
    if (hud) hud->bringToFront();
}

void Level::randomizePlayer() {
    constexpr std::size_t kGearsRandomized = 3;
    Random& random = app.random();
    // Needs both the hero and the hud, which is used below without a check.
    Player& hero = player();

    hero.scrap = random.between(500, 3999);
    hud->updateScrap(hero.scrap);
    hero.maxHp = random.between(3, 6);
    // The new maxHp is the upper bound, so hp never exceeds it, and starting from 1 keeps the hero
    // alive.
    hero.hp = random.between(1, hero.maxHp);
    hud->updateHp(hero.hp, hero.maxHp);
    // Touches at most the first three slots; a level with two gears has just those two changed.
    for (std::size_t i = 0; i < std::min(kGearsRandomized, haul.gearStatus.size()); ++i)
        haul.gearStatus[i] = random.between(0, 1) == 0 ? GearStatus::Found : GearStatus::NotFound;
    hud->updateGears(haul.gearStatus);
}

} // namespace dz
