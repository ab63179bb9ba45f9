#pragma once

#include "spritesheets/Atlas.h"

namespace dz {

// "images/item-sheet" ...: the atlas's files among the resources, without their extension.
std::string_view stemOf(AtlasId id);

// Loads each atlas on first use and keeps it. One that cannot be read is reported and has no frames, and each time it
// is asked for it is the pictures' latest damage, as a damaged picture of an atlas is.
class Atlases {
public:
    explicit Atlases(Runtime& runtime) : runtime_(runtime) {}

    const Atlas& get(AtlasId id) { return get(stemOf(id)); }
    const Atlas& get(std::string_view stem);
    // The same, but one that cannot be read is a Failure: for an atlas that the game cannot do without. Its picture is
    // only checked, and decoded when it is next asked for.
    const Atlas& require(AtlasId id) { return require(stemOf(id)); }
    const Atlas& require(std::string_view stem);

    // Frees the pixels of them all, each until it is next used. Atlases and their frames stay good.
    void forgetPixels();

private:
    Runtime& runtime_;
    std::map<std::string, Atlas, std::less<>> loaded_;
    std::set<const Atlas*> forgotten_;
    std::map<std::string, std::string, std::less<>> failures_;
};

} // namespace dz
