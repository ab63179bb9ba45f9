#pragma once

#include "platform/core/Geometry.h"
#include "platform/services/Alert.h"
#include "platform/services/dialogs/Canvas.h"

namespace dz {

// The look of one alert: a brass-rimmed plate that fits its texts and the screen. Buttons count from 0 here.
class AlertPanel {
public:
    AlertPanel(const Alert& alert, Size screen);

    int buttonCount() const { return static_cast<int>(labels_.size()); }
    // `point` is measured from the plate's top left.
    std::optional<int> buttonAt(Vec2 point) const;
    Bitmap paint(int selectedButton, bool isPressed) const;

private:
    void layOut(std::string_view message, int textScale, Size screen);
    void fitLines(Size screen);
    void elideMiddle(Size screen);
    Canvas::Area buttonArea(int button) const;
    void paintPlate(Canvas& canvas) const;
    void paintButton(Canvas& canvas, int button, bool isSelected, bool isPressed) const;

    std::string title_;
    std::vector<std::string> labels_;
    std::vector<std::string> lines_;
    int textScale_ = 1;
    int lineHeight_ = 0;
    int buttonWidth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A plate like an alert's, without buttons, for a text to read while the game goes on: its title on a band above, the
// message in small text, wrapped to no wider than `widest` pixels in all.
Bitmap paintNotice(std::string_view title, std::string_view message, int widest);

} // namespace dz
