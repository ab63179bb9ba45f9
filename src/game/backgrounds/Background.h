#pragma once

#include "model/Catalogue.h"
#include "platform/core/Geometry.h"
#include "platform/core/Mortal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

namespace ostrel {
class Ostrel;
}

class App;
class Group;
class Level;
class Node;

// What a background hands to its successor across a scene exit: where its pictures stood.
using BackgroundDetails = std::vector<Vec2>;

struct BackgroundOptions {
    std::optional<double> yOffset;
    std::optional<int> directionX;
    std::optional<BackgroundDetails> details;
};

// The pictures behind a map. They stand in screen coordinates, and slide as the tile map's camera moves.
class Background : public Mortal {
public:
    // It makes a group of its own inside `parent`.
    Background(App& owner, Group& parent);

    // Holds every picture; the lights tint it.
    Group& sceneGroup;

    // The first one only notes where the camera is.
    virtual void update(const ostrel::Ostrel& ostrel);
    virtual BackgroundDetails getDetailsForSceneChange() const { return {}; }

    // "images/backgrounds/<name>.png".
    static std::string picturePath(std::string_view name);

protected:
    // `shift` is the opposite of the camera's move since the last update.
    virtual void slide(Vec2 shift) = 0;
    Node& addPicture(std::string_view name, Size size, Vec2 position);

    App& app;

private:
    void onDestroy() override;

    Handle<Node> group_;
    std::optional<Vec2> lastCamera_;
};

Owned<Background> makeBackground(BackgroundKind kind, Group& group, Level& level, const BackgroundOptions& options);

} // namespace dz
