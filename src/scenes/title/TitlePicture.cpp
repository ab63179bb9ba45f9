/*
 * Builds the title art from back to front and moves it in two independent ways. update() runs the
 * decorations on their timers, while slideTowards() moves the rivals, the name and the lower bar
 * between two stored positions. Sliders point straight at coordinates of child objects, so those
 * children have to live as long as sliders_ is in use.
 */
#include "scenes/title/TitlePicture.h"

#include "app/App.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "ui/Pictures.h"

#include <algorithm>

namespace dz {
namespace {

constexpr double kRivalSpeed = 34;
constexpr double kBarSpeed = 40;
constexpr double kCornerButtonSize = 46;
constexpr double kRobotSpeed = 2;
constexpr double kRobotMargin = 100;
constexpr double kRobotWait = 2000;

// Plays the image's one sequence after a delay, and from then on at intervals. Until the delay is over, a cycle that
// `repeat` already holds goes on.
void playEvery(TimerSlot& first, TimerSlot& repeat, AnimatedImage& image, double delay, double period) {
    // With a delay of 1000 and a period of 2750 the image plays at about 1000, 3750 and 6500. The
    // image and both slots are held by reference and must outlive the timers.
    const auto play = [&image] { image.play(image.sequence()); };
    first.start(delay, [&repeat, play, period] {
        play();
        repeat.startRepeating(period, play);
    });
}

AnimatedImage& addAnimation(Group& group, Sequence sequence, Vec2 at) {
    auto& image = group.add<AnimatedImage>(Sequences{std::move(sequence)});
    image.setPosition(at);
    return image;
}

} // namespace

TitlePicture::TitlePicture(Runtime& runtime, App& app) : Group(runtime), app_(app) {
    const ScreenEdges& edges = app.edges();
    Textures& textures = runtime.display().textures();
    addPicture(*this, textures.load("images/TitleScreen.png"), edges.center());
    addRobot();
    addRivals();
    addName();
    // Added after the robot, the rivals and the name, so that it covers them.
    addPicture(*this, textures.load("images/TitleScreenForeground.png"), edges.center());
    lowerBar_ = &add<Group>();
    // Away means below the screen: with a height of 320 and a centre at 160 the bar is shifted by
    // 320 - 300 + 46 = 66.
    addSlider({&lowerBar_->y, edges.height - (edges.centerY + 140) + kCornerButtonSize, 0, kBarSpeed});
}

void TitlePicture::addRobot() {
    const Atlas& art = app_.atlas(AtlasId::MenuTitle);
    std::vector<ImageFrame> frames = art.frames("BlackFlyBot2FlyingRight", {1, 3, 4, 5, 6, 7, 8, 9, 12});
    // This frame's name is spelled with a capital I, so the numbered lookup cannot include it. It
    // goes in second place to keep the flight in order.
    frames.insert(frames.begin() + 1, art.frame("BlackFlyBot2FlyingRIght02"));
    robot_ = &addAnimation(*this, {"flyRight", frames, 1000}, {0, app_.edges().centerY - 110});
    parkRobot();
}

void TitlePicture::addRivals() {
    constexpr double kOutside = 117;
    const ScreenEdges& edges = app_.edges();
    const Atlas& art = app_.atlas(AtlasId::MenuTitle);
    Image& hero = addPicture(*this, art.frame("KelvoTitleScreen"), {0, edges.centerY - 17});
    // On a screen 480 wide he goes from -117 to 140, which takes eight frames at 34 each.
    addSlider({&hero.x, -kOutside, edges.centerX - 100, kRivalSpeed});
    Image& kid = addPicture(*this, art.frame("KidScientistTitleScreen"), {0, edges.centerY + 33});
    addSlider({&kid.x, edges.width + kOutside, edges.centerX + 145, kRivalSpeed});
}

void TitlePicture::addName() {
    const Atlas& art = app_.atlas(AtlasId::MenuTitle);
    Group& name = add<Group>();
    name.x = app_.edges().centerX;
    shine_ = &addAnimation(name, {"on", art.frames("Title", {1, 2, 3, 4, 4, 4, 4, 3, 2, 1}), 1200, 1}, {1, 0});
    addPicture(name, art.frame("Title"), {1, 0});
    addAnimation(name, {"on", art.frames("TitleScreenWheel", 1, 2), 1000}, {69, -24}).play();
    smoke_ =
        &addAnimation(name, {"smoke", art.frames("TitleScreenSmoke", {1, 2, 3, 4, 5, 6, 7, 1}), 1300, 1}, {-78, -76});
    // Half the shine's height above the top edge hides the name, so shine_ has to exist by now.
    addSlider({&name.y, -shine_->height() / 2, app_.edges().centerY, kBarSpeed});

    shineSoon();
    playEvery(firstSmoke_, smokeTimer_, *smoke_, 1000, 2750);
}

// Puts the piece at its away position at once; slideIn() brings it to rest.
void TitlePicture::addSlider(Slider slider) {
    *slider.coordinate = slider.away;
    sliders_.push_back(slider);
}

bool TitlePicture::slideTowards(double Slider::*goal) {
    bool haveArrived = true;
    for (const Slider& slider : sliders_) {
        double& at = *slider.coordinate;
        // From 0 to a goal of 100 at speed 34 the piece passes 34 and 68 and then lands on 100.
        // The clamp returns the goal itself on arrival, so the exact comparison below holds.
        at = std::clamp(slider.*goal, at - slider.speed, at + slider.speed);
        haveArrived = haveArrived && at == slider.*goal;
    }
    return haveArrived;
}

void TitlePicture::shineSoon() {
    playEvery(firstShine_, shineTimer_, *shine_, 2000, 6000);
}

void TitlePicture::parkRobot() {
    robot_->pause();
    robot_->x = app_.edges().leftX - kRobotMargin;
    robotWait_.start(kRobotWait, [this] { robot_->play(); });
}

void TitlePicture::update() {
    robotWait_.update();
    // A cycle that starts in this frame is first counted in the next.
    shineTimer_.update();
    firstShine_.update();
    smokeTimer_.update();
    firstSmoke_.update();
    // He stands still while paused, so parkRobot() can leave him outside the left edge until
    // robotWait_ runs out.
    if (robot_->isPlaying()) robot_->x += kRobotSpeed;
    if (robot_->x > app_.edges().rightX + kRobotMargin) parkRobot();
}

} // namespace dz
