/*
 * Updates groups of sprites from one place and hands buttons their groups. A GroupUpdater gathers
 * its members in its first update and listens for sprites added later; from the second update on
 * it calls updateMember() for those still alive, where a subclass may change a member first.
 * GroupButton works once: it finds the named button and gives it the sprites that name it too.
 */
#include "game/sprite/util/Groups.h"

#include "game/Level.h"

namespace dz {

GroupUpdater::GroupUpdater(Level& level, const ObjectRecord& object)
    : Sprite(level, "groupUpdater", object), groupName(properties.text("groupName")) {
    isBoxEnabled = false;
}

GroupUpdater* GroupUpdater::named(const Level& level, std::string_view name) {
    for (GroupUpdater* updater : level.sprites.all<GroupUpdater>()) {
        if (updater->groupName == name) return updater;
    }
    return nullptr;
}

void GroupUpdater::update() {
    if (!std::exchange(hasGathered_, true)) {
        level.sprites.forEach([this](Sprite& sprite) { addIfMember(sprite); });
        level.spriteAdded.connect(scope(), [this](Sprite& sprite) { addIfMember(sprite); });
        return;
    }
    std::erase_if(members_, [](const Handle<Sprite>& member) { return !member; });
    // By index: a member's update may add to the list.
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
        // The count is taken beforehand, so a member added meanwhile waits for the next update.
        // The handle is checked again because an earlier member's update may have destroyed this
        // one.
        if (Sprite* member = members_[i].get(); member != nullptr && member->has(Hook::Update)) updateMember(*member);
    }
}

void GroupUpdater::addIfMember(Sprite& sprite) {
    if (groupName && sprite.updateGroupName == groupName && &sprite != this) addSprite(sprite);
}

void GroupUpdater::addSprite(Sprite& sprite) {
    // Keeps a sprite from being listed, and so updated, twice.
    if (sprite.groupUpdater.is(this)) return;
    sprite.groupUpdater = this;
    members_.emplace_back(sprite);
}

CannonGroupUpdater::CannonGroupUpdater(Level& level, const ObjectRecord& object) : GroupUpdater(level, object) {
    isBoxEnabled = true;
    isNonSolidCollidable = true;
    playerIsOnTop = false;
}

void CannonGroupUpdater::updateMember(Sprite& member) {
    // Set before the member's update, so it takes effect in the same frame.
    member.canShoot = playerIsOnTop == true;
    member.update();
}

GroupButton::GroupButton(Level& level, const ObjectRecord& object) : Sprite(level, "groupButton", object) {
    isBoxEnabled = false;
}

void GroupButton::update() {
    switchOff(Hook::Update);
    const std::optional<std::string> buttonName = properties.text("buttonName");
    Sprite* button = buttonName ? level.sprites.named(*buttonName) : nullptr;
    if (button == nullptr) return report("names no button");

    std::vector<Handle<Sprite>> group;
    level.sprites.forEach([&](Sprite& sprite) {
        // Other group buttons may carry the same property, so the type test leaves them out.
        if (sprite.type != type && sprite.properties.text("buttonName") == buttonName) group.emplace_back(sprite);
    });
    button->onButtonGroup(group);
}

} // namespace dz
