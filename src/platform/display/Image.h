#pragma once

#include "platform/display/ImageFrame.h"
#include "platform/display/Node.h"

#include <array>
#include <optional>
#include <variant>

namespace dz {

struct HueEffect {
    double angle = 0; // degrees
};
struct BrightnessEffect {
    double intensity = 0; // 0 changes nothing; it acts after the fill colour
};
struct CrystallizeEffect {
    double numTiles = 32;
};
// Lights the picture from a point, through a map of surface normals.
struct NormalMapEffect {
    ImageFrame normals;
    Color lightColor;
    std::array<double, 3> lightPosition{1, 0, 0};  // x and y as fractions of the picture
    std::array<double, 3> attenuation{0.4, 3, 20}; // constant, linear, quadratic
    double ambientIntensity = 0;
};
using FillEffect = std::variant<std::monostate, HueEffect, BrightnessEffect, CrystallizeEffect, NormalMapEffect>;

// A picture, at its frame's size unless given another.
class Image : public Node {
public:
    Image(Runtime& runtime, ImageFrame frame, std::optional<Size> size = {});

    FillEffect effect;
    // Moves the corners: top left, bottom left, bottom right, top right.
    std::array<Vec2, 4> cornerOffsets{};

    const ImageFrame& picture() const { return frame_; }
    void setPicture(const ImageFrame& frame) { frame_ = frame; }
    void setSize(Size size) { size_ = size; }
    Size size() const override { return size_.value_or(frame_.size); }
    Color fillColor() const { return tint_; }
    void setFillColor(Color color) override { tint_ = color; }
    const Image* asImage() const final { return this; }
    void paint(const Painter& painter) const override;

private:
    ImageFrame frame_;
    std::optional<Size> size_;
    Color tint_;
};

} // namespace dz
