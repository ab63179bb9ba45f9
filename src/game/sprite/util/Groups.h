#pragma once

#include "game/sprite/Sprite.h"

#include <vector>

namespace dz {

// Keeps the sprites whose "updateGroupName" is its "groupName" in step: they are updated together, and only while its
// own rectangle is on screen. A sprite made later with that name joins by itself.
class GroupUpdater : public Sprite {
public:
    GroupUpdater(Level& level, const ObjectRecord& object);

    // Null when the level has no such group.
    static GroupUpdater* named(const Level& level, std::string_view name);

    const std::optional<std::string> groupName;

    // The first one only gathers the members.
    void update() override;
    // For a sprite that did not bear the group's name when it was made.
    void addSprite(Sprite& sprite);

protected:
    virtual void updateMember(Sprite& member) { member.update(); }

private:
    void addIfMember(Sprite& sprite);

    std::vector<Handle<Sprite>> members_;
    bool hasGathered_ = false;
};

// A group whose cannons load and fire only while the hero is inside its rectangle.
class CannonGroupUpdater final : public GroupUpdater {
public:
    CannonGroupUpdater(Level& level, const ObjectRecord& object);

    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override { playerIsOnTop = true; }
    void offCollision() override { playerIsOnTop = false; }

private:
    void updateMember(Sprite& member) override;
};

// When it first comes into view, hands the floor button it names the sprites that bear the same "buttonName".
class GroupButton final : public Sprite {
public:
    GroupButton(Level& level, const ObjectRecord& object);

    void update() override;
};

} // namespace dz
