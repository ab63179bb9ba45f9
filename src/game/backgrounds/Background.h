#pragma once

#include "model/Catalogue.h"
#include "platform/core/Mortal.h"

#include <optional>

namespace dz {

namespace ostrel {
class Ostrel;
}

class Group;
class Level;

// What a background hands to its successor across a scene exit.
struct BackgroundDetails {};

struct BackgroundOptions {
    std::optional<double> yOffset;
    std::optional<int> directionX;
    std::optional<BackgroundDetails> details;
};

// The parallax layers behind a map.
class Background : public Mortal {
public:
    using Mortal::Mortal;

    virtual void update(const ostrel::Ostrel& ostrel) = 0;
    virtual BackgroundDetails getDetailsForSceneChange() const { return {}; }
    virtual void onLevelFailed() {}
};

Owned<Background> makeBackground(BackgroundKind kind, Group& group, Level& level, const BackgroundOptions& options);

} // namespace dz
