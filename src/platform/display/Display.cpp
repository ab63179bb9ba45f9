/*
 * Owns the display tree with its four layers, the textures, the animator and the buffers used for
 * drawing. draw() and capture() both go through State::render(), which has a Painter turn nodes
 * into a draw list and then renders that list into a bitmap. The list is rebuilt for each picture,
 * while worked fill effects are kept from one to the next.
 */
#include "platform/display/Display.h"

#include "platform/Runtime.h"
#include "platform/display/Animator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/FillEffects.h"
#include "platform/display/Group.h"
#include "platform/display/Painter.h"
#include "platform/display/Textures.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// Picks the highest threshold that the scale reaches: with suffixes from 1.5 and 3, a scale of 2
// takes the one from 1.5. If none is reached the suffix is empty, and of equal thresholds the
// first wins.
std::string chooseSuffix(const std::vector<ImageSuffix>& suffixes, double scale) {
    const ImageSuffix* best = nullptr;
    for (const ImageSuffix& candidate : suffixes) {
        if (candidate.fromScale <= scale && (!best || candidate.fromScale > best->fromScale)) best = &candidate;
    }
    return best ? best->suffix : std::string();
}

std::size_t countDescendants(Group& group) {
    std::size_t count = group.childCount();
    for (std::size_t i = 0; i < group.childCount(); ++i) {
        if (Group* inner = group.child(i).asGroup()) count += countDescendants(*inner);
    }
    return count;
}

} // namespace

// Member order matters. The layers are added to root in drawing order, back to front. root comes
// after animator and so is destroyed before it, since an AnimatedImage that goes with the tree
// still dismisses itself there.
struct Display::State {
    State(Runtime& owner, ImageCodec& imageCodec)
        : runtime(owner), codec(imageCodec), textures(owner.files(), imageCodec, owner.log), root(owner) {}

    Runtime& runtime;
    ImageCodec& codec;
    Screen screen;
    Textures textures;
    Animator animator;
    Group root;
    Group& sceneLayer = root.add<Group>();
    Group& overlayLayer = root.add<Group>();
    Group& stage = root.add<Group>();
    Group& nativeLayer = root.add<Group>();
    Bitmap picture;
    raster::DrawList drawList;
    FillEffects effects;

    void render(const Node& node, Bitmap& target, raster::Pixel ground) {
        target.pixels.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height));
        drawList.clear();
        // Done before painting and not during it, because apply() hands out references to entries
        // that a trim may drop.
        effects.trim();
        // A captured node is painted under its parent's transform, so it lands where it stands in
        // the content. The root has no parent and starts from the identity.
        const Transform toTarget = node.parent() ? node.parent()->toContent() : Transform{};
        Painter(drawList, effects, {0, 0, target.width, target.height}, toTarget).paintChild(node);
        drawList.render(target, ground);
    }
};

Display::Display(Runtime& runtime, ImageCodec& codec) : state_(std::make_unique<State>(runtime, codec)) {
    // Gives screen() and the textures values to work with before any settings arrive.
    setContent({});
}

Display::~Display() = default;

void Display::setContent(const ContentSettings& settings) {
    const DeviceInfo& device = state_->runtime.device();
    Screen& screen = state_->screen;
    // Width and height change places, here and for the device's pixels: settings 320 wide and 480
    // high give content 480 wide and 320 high. Both must turn together or the scale between them
    // would be wrong.
    screen.content = {settings.height, settings.width};
    screen.pixels = {static_cast<double>(device.pixelHeight), static_cast<double>(device.pixelWidth)};
    screen.imageSuffix = chooseSuffix(settings.imageSuffixes, 1 / screen.contentScale());
    state_->textures.setImageSuffix(screen.imageSuffix);
}

const Screen& Display::screen() const {
    return state_->screen;
}

Textures& Display::textures() {
    return state_->textures;
}

ImageCodec& Display::codec() {
    return state_->codec;
}

Group& Display::sceneLayer() {
    return state_->sceneLayer;
}

Group& Display::overlayLayer() {
    return state_->overlayLayer;
}

Group& Display::stage() {
    return state_->stage;
}

Group& Display::nativeLayer() {
    return state_->nativeLayer;
}

const Bitmap& Display::draw() {
    Bitmap& picture = state_->picture;
    picture.width = static_cast<int>(std::lround(screen().content.width));
    picture.height = static_cast<int>(std::lround(screen().content.height));
    state_->render(state_->root, picture, raster::kOpaqueBlack);
    return picture;
}

// Rendering on a transparent ground leaves colours multiplied by their alpha, which a Bitmap does
// not hold, so they are divided out again. draw() needs no such step, its ground being opaque.
Bitmap Display::capture(Node& node, int width, int height) {
    Bitmap picture{width, height};
    state_->render(node, picture, 0);
    std::transform(picture.pixels.begin(), picture.pixels.end(), picture.pixels.begin(), raster::straightened);
    return picture;
}

Animator& Display::animator() {
    return state_->animator;
}

void Display::advanceAnimations() {
    state_->animator.advance(state_->runtime.now());
}

std::size_t Display::nodeCount() const {
    // The layers themselves are not counted, so an empty display has 0 nodes.
    return countDescendants(state_->root) - state_->root.childCount();
}

std::size_t Display::fillEffectBytes() const {
    return state_->effects.heldBytes();
}

} // namespace dz
