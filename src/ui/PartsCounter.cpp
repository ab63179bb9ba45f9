/*
 * Places the icon and digits from the screen's right and top edges, and remembers the uncapped
 * count while the text is capped.
 */
#include "ui/PartsCounter.h"

#include "app/App.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"

#include <algorithm>

namespace dz {
namespace {

constexpr int kMostShown = 9999;
constexpr int kPartsPerFrame = 25;

} // namespace

PartsCounter::PartsCounter(Runtime& runtime, App& app, int parts)
    : Group(runtime),
      digits_(addText(app, *this, {.x = app.edges().rightX - 50, .y = app.edges().topY + 28, .anchorX = 1})) {
    addPicture(*this, app.atlas(AtlasId::UISprites).frame("HUDJunk"), {app.edges().rightX - 106, app.edges().topY + 30},
               {1, 0.5});
    show(parts);
}

void PartsCounter::show(int parts) {
    shown_ = parts;
    // 42 reads "0042" and 12000 reads "9999", though shown_ stays 12000.
    digits_.setText(fmt::format("{:04}", std::min(parts, kMostShown)));
    digits_.setFillColor(parts >= kMostShown ? textColor::kOrange : kWhite);
}

void PartsCounter::countTowards(int parts) {
    // From 100 towards 160 the frames show 125, 150 and 160, never overshooting.
    if (parts != shown_) show(std::clamp(parts, shown_ - kPartsPerFrame, shown_ + kPartsPerFrame));
}

} // namespace dz
