#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

enum class BlobKind { Ground, Ceiling };

// A blob of acid that bursts at the first touch or blow, and hurts the hero who walks into it. One on the ground can be
// stomped, and bursts when it has nothing solid under it; the map's plain walls do not count.
class AcidBlob final : public Sprite {
public:
    AcidBlob(Level& level, const ObjectRecord& object, BlobKind kind);

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void onTakeDamage(const DamageInfo& /*blow*/) override { burst(); }

private:
    void showOnGround();
    void showOnCeiling();
    void burst();

    BlobKind kind_;
    int updatesSinceGroundTest_ = 0;
};

// A marker that nothing reacts to.
class AcidBlobFactory final : public Sprite {
public:
    AcidBlobFactory(Level& level, const ObjectRecord& object);
};

} // namespace dz
