/*
 * Raises a picture beside a sign when the hero enters its column and lowers it some time after he
 * has left. The constructor looks the picture up by the sign's type, onCollision() fades it in,
 * and offCollision() starts a timer that ends in hideTutorial(). That timer advances only in
 * update(). Both movements share one tween, so each cancels the other before it starts.
 */
#include "game/sprite/misc/WoodenSign.h"

namespace dz {
namespace {

// The column in which the hero sets it off. The sign stands at its foot.
constexpr Size kColumn{72, 200};
// The column's centre is 79 above the object's and its foot 100 below that, so the foot lies 21
// below the object's centre.
constexpr double kColumnRise = 79;
constexpr double kFoot = kColumn.height / 2;

// With the foot at 100 the tooltip starts at 50, rises to 40 and sinks to 60 as it fades. Nothing
// puts it back to 50, so later showings rise from 60.
constexpr double kFirstY = kFoot - 50;
constexpr double kShownY = kFoot - 60;
constexpr double kHiddenY = kFoot - 40;
constexpr double kFaintAlpha = 0.3;
constexpr double kSlideTime = 100;
constexpr double kHideDelay = 600;

constexpr std::pair<std::string_view, std::string_view> kTooltips[] = {
    {"breakBox", "ToolTipsBoxBreak"},   {"breakWall", "ToolTipsWallBreak"}, {"climbMesh", "ToolTipsClimbMesh"},
    {"downPunch", "ToolTipsDownPunch"}, {"punch", "ToolTipsPunch"},         {"swing", "ToolTipsSwing"},
};

Image& stand(Group& group, const ImageFrame& frame, double y) {
    Image& image = group.add<Image>(frame);
    image.anchorY = 1;
    image.y = y;
    return image;
}

} // namespace

WoodenSign::WoodenSign(Level& level, const ObjectRecord& object) : Sprite(level, "woodenSign", object) {
    isNonSolidCollidable = true;
    updateNearScreen = true;
    Group& group = showGroup({.size = kColumn, .centre = object.centre() - Vec2{0, kColumnRise}});
    stand(group, atlas(AtlasId::MiscSheet).frame("WoodenSign01"), kFoot);

    for (const auto& [signType, picture] : kTooltips) {
        if (signType != properties.text("signType", "breakBox")) continue;
        tooltip_ = &stand(group, atlas(AtlasId::UISprites).frame(picture), kFirstY);
        tooltip_->isVisible = false;
    }
    // onCollision() uses the pointer without a test, so the hook must be off when no entry
    // matched.
    if (tooltip_ == nullptr) switchOff(Hook::OnCollision);
}

// A tooltip that still shows keeps its pending hide, and rises again afterwards.
void WoodenSign::onCollision(Player& /*hero*/, const Contact& /*contact*/) {
    if (tooltip_->isVisible) return;
    hideTimer_.cancel();
    tooltip_->setAlpha(kFaintAlpha);
    tooltip_->isVisible = true;
    tween_.cancel();
    tween_ = tween(*tooltip_, {.time = kSlideTime, .y = kShownY, .alpha = 1});
}

void WoodenSign::offCollision() {
    // A running timer is left alone, so repeated calls don't put off the hiding.
    if (!hideTimer_.isRunning()) hideTimer_.start(kHideDelay, [this] { hideTutorial(); });
}

void WoodenSign::hideTutorial() {
    tween_.cancel();
    // The flag drops only when the fade is complete. Until then onCollision() takes the tooltip as
    // showing and leaves the fade to finish.
    const auto hide = [this] { tooltip_->isVisible = false; };
    tween_ = tween(*tooltip_, {.time = kSlideTime, .y = kHiddenY, .alpha = kFaintAlpha, .onComplete = hide});
}

} // namespace dz
