/*
 * Edits a private copy of the saved button layout. A touch on one of the pieces changes its place
 * in `layout_` through `drag`, and `showLayout` then moves the pictures and touch areas to where
 * the layout says and tints those that overlap. The pieces name their place by member pointer, so
 * positions are kept in the layout alone. RESET too changes only the copy; the game data and the
 * save get it in `confirm`.
 */
#include "modals/ControlsModal.h"

#include "app/App.h"
#include "game/controls/PadButton.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "ui/BitmapFont.h"
#include "ui/Pictures.h"
#include "util/AlertTexts.h"
#include "util/DataManager.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

constexpr Size kTouch = ControlLayout::kTouchSize;
constexpr double kAreaOpacity = 0.35;
constexpr Color kOverlapColor{1, 0.35, 0.35};
// Within the corner buttons' borders.
constexpr double kCornerLabelWidth = 118;
constexpr double kScreenMargin = 20;
// The text is itself the key handed to `translate`, line break and leading spaces included.
constexpr std::string_view kHint = "DRAG TO REPOSITION\n     CONTROLS";
// Fractions of the screen's width, and anchors.
constexpr double kLeftSide = 0;
constexpr double kRightSide = 1;

} // namespace

LabelPlaces ControlsModal::labelPlaces(const App& app) {
    return {{.key = "CONFIRM", .font = Font::Px14, .width = kCornerLabelWidth},
            {.key = "RESET", .font = Font::Px14, .width = kCornerLabelWidth},
            // Under the corner buttons, across the screen.
            {.key = std::string(kHint), .width = app.edges().width - 2 * kScreenMargin, .lines = 2}};
}

// A layout that was never set has -1 in its coordinates, which `keptOnScreen` turns into the
// defaults, so the pieces start on the screen either way.
ControlsModal::ControlsModal(App& owner, Group& parent, Callback onClose, Ability equipped)
    : Modal(owner, parent, std::move(onClose)), layout_(keptOnScreen(owner.gameData().controls, owner.edges().size())) {
    const auto reset = [this] {
        layout_ = defaultControls(app().edges().size());
        showLayout();
    };
    // Back does what CONFIRM does, so it is refused as well while buttons overlap.
    menu().setBackButton(addCornerButton(kLeftSide, "CONFIRM", {.action = [this] { confirm(); }}));
    addCornerButton(kRightSide, "RESET", {.sound = Sound::Cancel, .action = reset});
    addText(app(), panel(),
            {.text = app().translate(kHint),
             .x = app().edges().centerX,
             .y = app().edges().centerY - 49,
             .font = Font::Px16});

    addPiece(&ControlLayout::jumpButton, kJumpButtonFrame);
    // With nothing equipped the grapple's frame stands in, so that the item button still has a
    // picture to drag.
    addPiece(&ControlLayout::itemButton, itemButtonFrame(equipped == Ability::None ? Ability::Grapple : equipped));
    addPiece(&ControlLayout::punchButton, kPunchButtonFrame);
    // The pieces were made at the origin. Their places and tints come from here, once all of them
    // are in the list to be compared.
    showLayout();
}

MenuButton& ControlsModal::addCornerButton(double side, const char* label, ButtonOptions button) {
    constexpr Size kArea{170, 70};
    const Rect screen = app().edges().rect();
    button.frame = "StartButton";
    // `side` picks both the place and the anchor, so the button grows inward from its margin. On a
    // screen 480 wide, 0 gives x = 20 and 1 gives x = 460, while the hit areas reach the very
    // corners, from 0 to 170 and from 310 to 480.
    button.at = screen.topLeft() + Vec2{kScreenMargin + side * (screen.width - 2 * kScreenMargin), kScreenMargin};
    button.anchor = {side, 0};
    button.hitArea = Rect{screen.x + side * (screen.width - kArea.width), screen.y, kArea.width, kArea.height};
    MenuButton& made = menu().add(panel(), std::move(button));

    // Centred, since its length varies with the language.
    const Vec2 middle = made.picture()->position() + made.picture()->anchorOffset();
    addText(app(), panel(), {.text = app().translate(label), .x = middle.x, .y = middle.y});
    return made;
}

void ControlsModal::addPiece(Place place, std::string_view frame) {
    Image& picture = addPicture(panel(), app().atlas(AtlasId::UISprites).frame(frame), {});
    picture.setAlpha(kPadOpacity);
    auto& area = panel().add<RectShape>(Vec2{}, kTouch);
    area.setAlpha(kAreaOpacity);
    pieces_.push_back({place, &picture, &area});

    // `grip` leads from the centre to the finger that holds it.
    auto onTouch = [this, place, &area, grip = std::optional<Vec2>()](TouchEvent& event) mutable {
        // This comes before the test for input, so that a touch which ends while the menu takes
        // none still lets go of the button.
        if (event.phase != TouchPhase::Moved) grip.reset();
        if (!menu().takesInput()) return;
        event.isHandled = true;
        if (event.phase == TouchPhase::Began) {
            runtime().input().setFocus(area, event.id);
            // Without the grip the button's centre would jump to the finger. With the centre at
            // (400, 200) and a touch at (410, 195) the grip is (10, -5), and a move to (420, 205)
            // asks for the centre (410, 210).
            grip = event.position - area.position();
            area.toFront();
        } else if (grip) {
            drag(place, event.position - *grip);
        }
    };
    area.touched().connect(scope(), std::move(onTouch));
}

void ControlsModal::drag(Place place, Vec2 centre) {
    const Size screen = app().edges().size();
    // The whole touch area stays on the screen, its left edge at least 1 beyond the middle. On 480
    // by 320, x runs from 285 to 436 and y from 40 to 280. `std::clamp` needs its limits in order,
    // so the screen must be at least 178 wide and 80 high.
    layout_.*place = {
        std::clamp(std::floor(centre.x), screen.width / 2 + 1 + kTouch.width / 2, screen.width - kTouch.width / 2),
        std::clamp(std::floor(centre.y), kTouch.height / 2, screen.height - kTouch.height / 2)};
    showLayout();
}

// Edges that only meet are apart.
bool ControlsModal::overlapsAnother(Place place) const {
    // The comparisons are strict because the default layout sets neighbours exactly 88 or 80
    // apart. A piece is not compared with itself, as its distance of zero would always count.
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& other) {
        const Vec2 apart = layout_.*place - layout_.*other.place;
        return other.place != place && std::abs(apart.x) < kTouch.width && std::abs(apart.y) < kTouch.height;
    });
}

void ControlsModal::showLayout() {
    // All pieces are gone through, since moving one can also change the tint of another.
    for (const Piece& piece : pieces_) {
        piece.picture->setPosition(layout_.*piece.place);
        piece.area->setPosition(layout_.*piece.place);
        piece.area->setFillColor(overlapsAnother(piece.place) ? kOverlapColor : kWhite);
    }
}

void ControlsModal::confirm() {
    if (std::any_of(pieces_.begin(), pieces_.end(),
                    [this](const Piece& piece) { return overlapsAnother(piece.place); })) {
        return runtime().services().showAlert({.title = alertText::kControls, .message = alertText::kOverlapping});
    }
    // `layout_` is still read after this call, so the modal must outlive it.
    close();
    // A layout that was loaded may name another screen; its places have now been accepted on this
    // one.
    layout_.device = app().edges().size();
    app().gameData().controls = layout_;
    app().dataManager().save();
}

} // namespace dz
