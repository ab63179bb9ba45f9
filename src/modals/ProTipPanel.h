#pragma once

#include "ui/Blink.h"
#include "ui/LabelPlace.h"
#include "ui/Modal.h"

#include <span>
#include <string_view>
#include <vector>

namespace dz {

struct TipOptions {
    std::vector<std::string_view> lines; // in English
    // The French and the Portuguese wording need a line more, and start higher.
    bool hasLongTranslations = true;
    double textOffsetX = 0;
    bool dimsScreen = true;
    std::string_view arrowFrame = "HeartTutorialArrow";
    Vec2 arrowAt;
};

// A few lines of advice, an OK button, and a blinking arrow at the control that they are about. Its maker may add
// pictures to the panel, and working copies of the controls that the dimming covers.
class ProTipPanel : public Modal {
public:
    ProTipPanel(App& owner, Group& parent, Callback onClose, const TipOptions& options);

    // The panel is about to slide out.
    Signal<> leaving;

    using Modal::fixedLayer;
    using Modal::menu;
    using Modal::panel;
    Node& arrow() const { return arrow_; }

    // As OK does, but ending in `instead` if that is given.
    void leave(Callback instead = {});

    // Each line, centred on the box, within its borders unless `lineWidth` is less; and the OK button's.
    static constexpr double kLineWidth = 420;
    static LabelPlaces labelPlaces(std::span<const std::string_view> lines, double lineWidth = kLineWidth);

    // The blinking of a tip's arrow.
    static Blink blinkOf(Node& arrow) { return {arrow, 20, 700}; }

private:
    void addOkButton();
    void addLines(const TipOptions& options);

    Node& arrow_;
    Blink blink_;
};

} // namespace dz
