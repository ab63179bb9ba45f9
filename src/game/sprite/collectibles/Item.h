#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Takes the place of a map object for a pick-up that is made while the level runs.
struct SpawnRecord {
    std::string name;
    Vec2 centre;
    Vec2 velocity;
    MapLayer layer = MapLayer::Items;
    // Loot keeps its name as given, and cannot be taken in its first moments.
    bool isDrop = false;
    // Made even if something of its name has been collected.
    bool alwaysDrop = false;
    // For scrap only: credited without waiting for more, and standing on `centre` instead of around it.
    bool skipCollector = false;
    bool isLevelFinishAnimation = false;
};

// The base of the pick-ups: it falls, comes to rest, rides belts and is taken. Its name, which is also its `type`,
// tells where it comes from; what the level has on record as collected under that name is not made again.
class Item : public Sprite {
public:
    // Takes it for the hero, once.
    void collect();
    bool isCollected() const { return isCollected_; }
    void resetGravity() { vy = 0; }

    void update() override;
    Response filter(Sprite& other) override;
    void handleCollisions(const MoveResult& move) override;
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override { collect(); }
    // Swallowed by a pit. That goes unrecorded, so it is there again when the hero returns to the scene.
    void onDeath() override;
    void onSecretAreaBreak() override { isCollectible = true; }

protected:
    static constexpr Size kSize{24, 24};

    Item(Level& level, const ObjectRecord& object, std::string_view defaultName);
    Item(Level& level, const SpawnRecord& spawn, std::string_view defaultName);

    // Plays the first sequence at the record's centre, or ends the item if it has been collected before.
    void showItem(Sequences sequences, Size size = kSize, double rise = 0);
    // Stops it moving and being taken.
    void retire();

    virtual void onCollect() = 0;
    virtual Sound pickUpSound() const { return Sound::PickUpItem; }

    bool isUpdatable = true;

private:
    Item(Level& level, std::string itemName, const ObjectRecord& record);

    void landOn(const Sprite& surface);

    TimerSlot lootWindow_;
    double baseSpeedX_ = 0;
    bool alwaysDrop_ = false;
    bool isCollected_ = false;
};

} // namespace dz
