#pragma once

#include "platform/display/Screen.h"

#include <cstddef>
#include <memory>

namespace dz {

class Animator;
class Group;
class ImageCodec;
class Node;
class Runtime;
class Textures;
struct Bitmap;

// The display tree and the drawing of it. From back to front: scenes, the overlay, the stage, native dialogs.
class Display {
public:
    Display(Runtime& runtime, ImageCodec& codec);
    ~Display();

    void setContent(const ContentSettings& settings);
    const Screen& screen() const;
    Textures& textures();
    ImageCodec& codec();

    Group& sceneLayer();
    Group& overlayLayer();
    // The home of whatever has no other parent: transitions, dialogue boxes, the loading screen.
    Group& stage();
    Group& nativeLayer();

    // Draws everything over black, one pixel to a content unit. The picture is good until the next call.
    const Bitmap& draw();
    // Draws one node and its children, where they stand in content coordinates, on a transparent ground.
    Bitmap capture(Node& node, int width, int height);

    Animator& animator();
    void advanceAnimations();
    std::size_t nodeCount() const;
    // What the copies of pictures worked for fill effects hold.
    std::size_t fillEffectBytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace dz
