/*
 * Runs a lesson of six steps in which a puppet obeys touch controls, on a panel that slides in
 * over the level. step_ drives it: advance moves it on by one, and configureTutorialScreen sets
 * the text, picture, buttons and controls for the new step. Some steps move on when the player
 * presses NEXT, others when the puppet reports the joystick or a jump. The constructor builds the
 * whole screen, execute slides it in and starts the stepping that the delay, puppet and picture
 * live on, and leave slides it away and completes the script.
 */
#include "scripts/tutorial/Tutorial.h"

#include "app/App.h"
#include "game/Controls.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/controls/PadButton.h"
#include "game/sprite/npc/TutorialPlayer.h"
#include "model/GameData.h"
#include "ostrel/Ostrel.h"
#include "scripts/tutorial/PhonePicture.h"
#include "ui/BitmapFont.h"
#include "ui/SlidingPanel.h"
#include "util/Localization.h"

namespace dz {
namespace {

// In the order of the steps.
constexpr std::string_view kTexts[] = {
    "  NOW HOLD YOUR DEVICE AS\nYOU WOULD HOLD A CONTROLLER.",
    "  TAP AND HOLD ON THE\nLEFT TO SPAWN A JOYSTICK.",
    "SLIDE RIGHT TO MOVE RIGHT.\n SLIDE LEFT TO MOVE LEFT.",
    "TAP UP ICON TO JUMP.",
    "TAP FIST ICON TO PUNCH.",
    "HAVE FUN!",
};

constexpr double kTextRise = 100;
constexpr Vec2 kButtonOffset{0, 110};
constexpr Size kButtonHitSize{170, 60};
constexpr double kSkipMargin = 20;
constexpr Size kSkipHitSize{150, 70};
constexpr double kSkipAlpha = 0.5;
constexpr double kNextFadeIn = 150;
constexpr double kNextFadeOut = 100;
// Lets the player see what the press did before the tutorial answers.
constexpr double kAnswerDelay = 200;
// Within the borders of the buttons: the wide one, and the narrow one that shows NEXT in English.
constexpr double kWideButtonWidth = 118;
constexpr double kNarrowButtonWidth = 62;

// Other languages have longer words.
bool hasLongWordsIn(Language language) {
    return language != Language::English;
}

Font stepFontIn(Language language) {
    return hasLongWordsIn(language) ? Font::Px14 : Font::Px16;
}

// Has to agree with buildPanel, which gives NEXT the StartButton frame for these same languages
// and the narrow frame otherwise.
double nextWidthIn(Language language) {
    return hasLongWordsIn(language) ? kWideButtonWidth : kNarrowButtonWidth;
}

} // namespace

Tutorial::Tutorial(Level& owner, ScriptArgs arguments)
    : LevelScript(owner, std::move(arguments)), root_(runtime().stage().add<Group>()),
      panel_(root_->add<SlidingPanel>(app())), menu_(app(), scope(), [this] { return panel_.isAtRest(); }) {
    app().log().print("Tutorial: new");
    for (int pass = 0; pass < 2; ++pass) {
        level.ostrel.update();
        level.updateBackground();
    }
    buildPanel();
    buildSkip();
    // The controls take the puppet by reference, so buildPanel has to come first. alwaysDpadNone
    // stays true until the SpawnJoystick step clears it.
    controls_.emplace(app(), *root_, *puppet_).alwaysDpadNone = true;
    // step_ is still HoldDeviceController, for which this sets the text and nothing else. NEXT
    // needs no enabling here, as isNextOffered_ starts true.
    configureTutorialScreen();
}

Tutorial::~Tutorial() = default;

// The step texts take their font from stepFontIn, as buildPanel does, so both change together. On
// a screen 480 wide each may take 480 - 2 * 20 = 440, over two lines.
LabelPlaces Tutorial::labelPlaces(const App& app) {
    LabelPlaces places = {
        {.key = "START", .font = Font::Px14, .width = kWideButtonWidth},
        {.key = "NEXT", .font = Font::Px14, .widthIn = nextWidthIn},
        // Its right end is that of the area that takes the press.
        {.key = "SKIP", .font = Font::Px14, .width = kSkipHitSize.width},
    };
    // Across the screen, as far from its sides as SKIP is.
    for (const std::string_view text : kTexts)
        places.push_back(
            {.key = std::string(text), .width = app.edges().width - 2 * kSkipMargin, .lines = 2, .fontIn = stepFontIn});
    return places;
}

void Tutorial::execute() {
    level.hud->hideMenuButton();
    level.hud->isBackKeyLent = true;
    panel_.slideIn();
    // delay_ is updated nowhere else, so a jump or a punch gets its answer only while this
    // stepping runs.
    startStepping([this] {
        delay_.update();
        puppet_->update();
        phone_->update();
    });
}

void Tutorial::onPause() {
    gamePaused = panel_.isPaused = true;
}

void Tutorial::onUnpause() {
    gamePaused = panel_.isPaused = false;
}

// level.hud can be null by now. The controls were given the root and the puppet by reference, so
// they go before the root is destroyed.
void Tutorial::onDestroy() {
    if (level.hud) level.hud->isBackKeyLent = false;
    controls_.reset();
    root_.destroy();
    app().log().print("Tutorial: destroy");
}

// The picture

bool Tutorial::hasLongWords() const {
    return hasLongWordsIn(app().localization().language());
}

// Makes the nodes that the other methods reach through plain pointers, from text_ to done_. Those
// are null until this has run, and the nodes belong to the tree under root_.
void Tutorial::buildPanel() {
    const Vec2 centre = app().edges().center();
    text_ = &addText(app(), panel_,
                     {.x = centre.x, .y = centre.y - kTextRise, .font = stepFontIn(app().localization().language())});
    phone_ = &panel_.add<PhonePicture>(app(), rightArmClearOfButtons());
    phone_->setPosition(centre);
    puppet_ = &panel_.add<TutorialPlayer>(app(), centre,
                                          TutorialPlayer::Reports{.onDpadStart = [this] { onDpadStart(); },
                                                                  .onJumpButton = [this] { onJumpButton(); },
                                                                  .onPunchButton = [this] { onPunchButton(); }});

    // START and NEXT stand in the same place, call the same action and are enabled by the same
    // flag. Only their alpha tells them apart, and the last step swaps it.
    start_ = &addButton("StartButton", "START", [this] { advance(); });
    start_->setAlpha(0);
    next_ = &addButton(hasLongWords() ? "StartButton" : "ItemPriceButton", "NEXT", [this] { advance(); });
    done_ = &menu_.add(panel_, {.action = [this] { advance(); }});
}

// The real jump and punch buttons stand in front of the pictured right hand. Where its arm would reach down behind
// their row and show a piece of its sleeve between or below them, as on a small screen, the hand has the arm that ends
// at the wrist, and shows whole above them.
RightArm Tutorial::rightArmClearOfButtons() const {
    const ControlLayout& layout = app().gameData().controls;
    const Atlas& sprites = app().atlas(AtlasId::UISprites);
    const Rect jump = rectAround(layout.jumpButton, sprites.frame(kJumpButtonFrame).size);
    const Rect punch = rectAround(layout.punchButton, sprites.frame(kPunchButtonFrame).size);
    const double left = std::min(jump.left(), punch.left());
    const double right = std::max(jump.right(), punch.right());
    const double top = std::min(jump.top(), punch.top());
    const Vec2 phone = app().edges().center();
    // True for a place within the width of the two buttons, below the higher top, that neither
    // covers. With buttons over x 320 to 380 and 400 to 460, both from y 240 to 300, the place
    // 390, 250 is bare because it lies between them, and so is 350, 310 below one, but 350, 260 is
    // covered.
    const auto isBare = [&](Vec2 inPhone) {
        const Vec2 place = inPhone + phone;
        return place.x >= left && place.x < right && place.y >= top && !jump.contains(place) && !punch.contains(place);
    };
    return PhonePicture::longArmShowsWhere(app(), isBare) ? RightArm::Short : RightArm::Long;
}

MenuButton& Tutorial::addButton(std::string frame, std::string_view label, Callback action) {
    // With the centre at 240, 160 the button stands at 240, 270 and takes presses from x 155 to
    // 325 and y 240 to 300.
    const Vec2 at = app().edges().center() + kButtonOffset;
    MenuButton& button = menu_.add(panel_, {.frame = std::move(frame),
                                            .at = at,
                                            .hitArea = rectAround(at, kButtonHitSize),
                                            .isEnabled = [this] { return isNextOffered_; },
                                            .action = std::move(action)});
    addText(app(), button, {.text = app().translate(label), .x = at.x, .y = at.y});
    return button;
}

void Tutorial::buildSkip() {
    // The label hangs by its upper right corner, which the press area shares. With the right edge
    // at 480 and the top at 0, the corner is 460, 20 and the area runs from x 310 to 460 and y 20
    // to 90.
    const Vec2 corner{app().edges().rightX - kSkipMargin, app().edges().topY + kSkipMargin};
    Node& label = addText(app(), *root_,
                          {.text = app().translate("SKIP"), .x = corner.x, .y = corner.y, .anchorX = 1, .anchorY = 0});
    label.setAlpha(kSkipAlpha);
    const Rect area{corner.x - kSkipHitSize.width, corner.y, kSkipHitSize.width, kSkipHitSize.height};
    menu_.setBackButton(menu_.add(*root_, {.hitArea = area, .tinted = label, .action = [this] { leave(); }}));
}

void Tutorial::enableNext() {
    // Does nothing if NEXT is showing or fading already, or if a late callback arrives when START
    // has taken its place.
    if (next_->alpha() != 0 || step_ == Step::HaveFun) return;
    tween(*next_, {.time = kNextFadeIn, .alpha = 1, .onComplete = [this] { isNextOffered_ = true; }});
}

void Tutorial::disableNext() {
    // The flag falls before the fade begins, whereas enableNext raises it only after its fade has
    // ended.
    isNextOffered_ = false;
    tween(*next_, {.time = kNextFadeOut, .alpha = 0});
}

// The steps

void Tutorial::configureTutorialScreen() {
    // The number of the step is the index, so each Step needs its text at the same place: TapJump
    // is 3, which is "TAP UP ICON TO JUMP."
    text_->setText(app().translate(kTexts[static_cast<int>(step_)]));
    switch (step_) {
    case Step::HoldDeviceController: break;
    case Step::SpawnJoystick:
        controls_->enableDpadListeners();
        controls_->alwaysDpadNone = false;
        puppet_->enableMovement();
        disableNext();
        phone_->showJoystickPress();
        break;
    case Step::SlideMovement: phone_->showSlide([this] { enableNext(); }); break;
    case Step::TapJump:
        disableNext();
        phone_->showJump();
        controls_->fadeInJump2();
        break;
    case Step::TapPunch:
        disableNext();
        phone_->showPunch();
        controls_->fadeInPunch2();
        break;
    case Step::HaveFun:
        // isNextOffered_ is left true from the punch step, because START is enabled by it too.
        next_->setAlpha(0);
        start_->setAlpha(1);
        puppet_->celebrate();
        controls_->fadeOut();
        controls_->disableDpad();
        phone_->showNothing();
        break;
    }
}

void Tutorial::advance() {
    // The last step leaves instead of counting on, which keeps step_ within kTexts.
    if (step_ == Step::HaveFun) return leave();
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
    configureTutorialScreen();
}

void Tutorial::leave() {
    // SKIP comes here from whichever step is showing. The script completes only when the panel has
    // finished sliding.
    panel_.slideDown([this] { complete(); });
}

void Tutorial::onDpadStart() {
    // Other steps ignore the joystick, so using it again later does not move the lesson on.
    if (step_ == Step::SpawnJoystick) done_->press();
}

void Tutorial::onJumpButton() {
    // The exchange yields the old value, so only the first jump starts the delay. Further jumps
    // neither restart it nor press done_ a second time.
    if (!std::exchange(hasJumped_, true)) delay_.start(kAnswerDelay, [this] { done_->press(); });
}

void Tutorial::onPunchButton() {
    // Unlike a jump, a punch only brings NEXT back, and the player decides when to go on.
    if (!std::exchange(hasPunched_, true)) delay_.start(kAnswerDelay, [this] { enableNext(); });
}

} // namespace dz
