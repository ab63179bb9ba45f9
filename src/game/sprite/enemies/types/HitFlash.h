#pragma once

namespace dz {

class Image;
class Sprite;

// The colour of an enemy inside its hit window: a swinging hue, or plain red where the device has no shaders for that.
class HitFlash {
public:
    explicit HitFlash(Sprite& enemy);

    // `body` is a part of the enemy's view, or null for red all over.
    void show(Image* body);
    void hide();
    // The dark takes the red off, but the flash counts as on until the window ends: a flicker that goes dark again
    // covers it again.
    void coverInDark() { unpaint(); }
    void update();

    bool isShowing() const { return isShowing_; }
    bool hasShaders() const { return hasShaders_; }

private:
    void unpaint();

    Sprite& enemy_;
    Image* body_ = nullptr;
    bool hasShaders_;
    bool isShowing_ = false;
    int hue_;
    int hueStep_; // keeps its sign from one flash to the next
};

} // namespace dz
