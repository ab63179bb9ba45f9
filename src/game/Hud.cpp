/*
 * Builds the head-up display and passes the game's figures on to its parts. Two groups under
 * `master_` hold the corner and the meter, while the hints hang from the root and so survive
 * `hideForMenu`. Input is ruled by the flags in `listening_`, which the button, tap and key
 * handlers read when they run. Pressing pause clears all the flags, so `enableAllListeners` has to
 * be called before the display reacts again.
 */
#include "game/Hud.h"

#include "app/App.h"
#include "app/Config.h"
#include "game/Level.h"
#include "game/LevelDetails.h"
#include "game/hud/BossBar.h"
#include "game/hud/Clock.h"
#include "game/hud/Hints.h"
#include "game/hud/IconRow.h"
#include "game/hud/WaterTank.h"
#include "game/sprite/Player.h"
#include "platform/display/Textures.h"
#include "platform/input/Input.h"
#include "platform/services/dialogs/Canvas.h"
#include "ui/BitmapFont.h"
#include "ui/PartsCounter.h"
#include "ui/Pictures.h"

namespace dz {
namespace {

constexpr int kHeartSlots = 10;
constexpr double kFadeTime = 300;
// SKIP ends this far from the right of the screen, at the right end of the area that takes the press.
constexpr double kSkipMargin = 20;
// Measured from the top-right corner of the screen.
constexpr Size kSkipHitSize{170, 60};
// The heading of the clock or of the boss's health, at the top in the middle, is as wide as the large health bar.
constexpr double kHeadingWidth = 175;
// RUN! blinks in the middle of the screen, clear of its sides.
constexpr double kPromptMargin = 20;

} // namespace

Hud::Hud(App& app, Group& parent, Player& player, std::optional<double> timeRemaining, std::function<void(bool)> onMenu)
    : Mortal(app.runtime()), app_(app), player_(player), root_(parent.add<Group>()), master_(root_->add<Group>()),
      corner_(master_.add<Group>()), meter_(master_.add<Group>()),
      hints_(root_->add<Hints>(app, player.level.worldNumber, player.level.levelNumber)),
      menu_(app, scope(), [] { return true; }) {
    app.log().print("Hud: new");
    buildCorner(std::move(onMenu));
    buildMeter(timeRemaining);
    runtime().input().keyed.connect(scope(), [this](KeyEvent& event) { onKey(event); });
}

void Hud::onDestroy() {
    app_.log().print("hud:destroy");
    root_.destroy();
}

LabelPlaces Hud::labelPlaces(const App& app) {
    // The word starts 20 in from the right, so of the 170 that take the press, 150 are left for
    // the text.
    return {{.key = "SKIP", .font = Font::Px14, .width = kSkipHitSize.width - kSkipMargin},
            {.key = "-TIME-", .width = kHeadingWidth},
            {.key = "-BOSS-", .width = kHeadingWidth},
            {.key = "RUN!", .width = app.edges().width - 2 * kPromptMargin}};
}

ButtonOptions Hud::pauseButton(const App& app) {
    const ScreenEdges& edges = app.edges();
    // The picture stands 20 off the edge, but its hit area runs right up to it, 150 wide and 70
    // high.
    return {.frame = "PauseButton",
            .atlas = AtlasId::UISprites,
            .at = {edges.rightX - 20, edges.topY + 21},
            .anchor = kTopRight,
            .hitArea = Rect{edges.rightX - 150, edges.topY + 1, 150, 70},
            .sound = Sound::Pause,
            .isUiFx = true};
}

void Hud::buildCorner(std::function<void(bool)> onMenu) {
    corner_.isVisible = false;
    ButtonOptions pause = pauseButton(app_);
    // Deafens the tank, "SKIP" and the back key as well, so nothing else can be set off while the
    // menu is on its way.
    pause.onPress = [this] { removeAllListeners(); };
    pause.action = [this, onMenu = std::move(onMenu)] {
        // Asked when the action runs, since the level may have ended after the button was built.
        if (!isLevelOver()) onMenu(false);
    };
    pause.isEnabled = [this] { return listening_.pause; };
    pauseButton_ = &menu_.add(corner_, std::move(pause));

    const Vec2 top{app_.edges().rightX, app_.edges().topY};
    skip_ = &addText(app_, corner_,
                     {.text = app_.translate("SKIP"),
                      .x = top.x - kSkipMargin,
                      .y = top.y + kSkipMargin,
                      .anchorX = 1,
                      .anchorY = 0});
    skip_->setAlpha(0.5);
    skip_->isVisible = false;
    // The offset is half the size, (-85, 30), which puts the centre where the 170 by 60 area just
    // fills the corner.
    corner_.add<HitRect>(top + Vec2{-kSkipHitSize.width / 2, kSkipHitSize.height / 2}, kSkipHitSize)
        .tapped()
        .connect(scope(), [this](TapEvent& tap) {
            // When "SKIP" is not listening the tap is left unhandled, since this area overlaps the
            // pause button's.
            tap.isHandled = listening_.skip && onSkip_;
            // Runs a copy, because the callback may well call `enableSkipButton` or
            // `disableSkipButton`, which would replace `onSkip_` while it is still running.
            if (const Callback onSkip = onSkip_; tap.isHandled) onSkip();
        });
}

void Hud::buildMeter(std::optional<double> timeRemaining) {
    meter_.isVisible = false;
    // Alpha 0 is also the mark by which `fadeInPlayerMeter` knows the meter has not appeared yet.
    meter_.setAlpha(0);
    const Level& level = player_->level;
    const Vec2 origin{app_.edges().leftX, app_.edges().topY};
    const int gearCount = LevelDetails(app_).getTotalGears(level.worldNumber, level.levelNumber);

    tank_ = &meter_.add<WaterTank>(app_, menu_,
                                   ButtonOptions{.keepsInput = true,
                                                 .isEnabled = [this] { return listening_.tank; },
                                                 .action = [this] { onTankTap(); }});
    hearts_ = &meter_.add<IconRow>(app_, "HUDSmallHeart", kHeartSlots, origin + Vec2{60, 21}, 15);
    gears_ = &meter_.add<IconRow>(app_, "HUDGear", gearCount, origin + Vec2{59, 39}, 19);
    parts_ = &meter_.add<PartsCounter>(app_, player_->scrap);
    // Only one of the two is made and the other pointer stays null, which is why the clock and
    // boss methods test for null.
    if (level.isBossLevel) {
        bossBar_ = &meter_.add<BossBar>(app_, level.worldNumber == 1);
        bossBar_->isVisible = false;
    } else {
        clock_ = &meter_.add<Clock>(app_, timeRemaining);
    }
    // Only the hearts are set here; water, gears and boss health wait for their own update calls.
    updateHp(player_->hp, player_->maxHp);
}

// The meter

void Hud::updateHp(int hp, int maxHp) {
    // With hp 3 and maxHp 5, slots 0 to 2 get both flags, 3 and 4 only the second, and 5 to 9
    // neither.
    for (int slot = 0; slot < hearts_->count(); ++slot)
        hearts_->show(slot, slot < hp, slot < maxHp);
}

void Hud::updateWater(double stamina, double maxStamina) {
    tank_->show(stamina, maxStamina);
}

void Hud::updateScrap(int parts) {
    parts_->show(parts);
}

void Hud::updateGears(const std::vector<GearStatus>& gearStatus) {
    int slot = 0;
    for (const GearStatus status : gearStatus) {
        // Statuses beyond the level's gear count are ignored, and slots without a status keep
        // their look.
        if (slot < gears_->count()) gears_->show(slot++, status == GearStatus::Found);
    }
}

void Hud::updateTime(std::optional<double> seconds) {
    if (clock_ != nullptr) clock_->show(seconds);
}

void Hud::updateBossHp(double hp, double maxHp) {
    if (bossBar_ != nullptr) bossBar_->show(hp, maxHp);
}

void Hud::showBossHealthBar() {
    if (bossBar_ != nullptr) bossBar_->isVisible = true;
}

void Hud::fadeInPlayerMeter() {
    // A meter that is shown, or partly faded, is left alone.
    if (meter_.alpha() != 0) return;
    pauseButton_->isVisible = true;
    fadeMeterIn();
}

void Hud::hidePlayerMeter() {
    const auto hide = [this] {
        meter_.isVisible = false;
        // Back to 1 once invisible, so that `fadeInPlayerMeter`, which asks for 0, does not take a
        // hidden meter for a new one.
        meter_.setAlpha(1);
    };
    // The running fade goes first, or two tweens would pull the alpha in opposite directions.
    meterFade_.cancel();
    meterFade_ = tween(meter_, {.time = kFadeTime, .alpha = 0, .onComplete = hide});
}

void Hud::fadeInAllAfterScript() {
    showMenuButton();
    listening_.tank = true;
    // `showMenuButton` has just made the button visible, so it is set to transparent here before
    // its own fade. That tween is separate from `meterFade_`, which follows the meter alone.
    pauseButton_->setAlpha(0);
    tween(*pauseButton_, {.time = kFadeTime, .alpha = 1});
    fadeMeterIn();
}

void Hud::fadeMeterIn() {
    meter_.setAlpha(0);
    meter_.isVisible = true;
    meterFade_.cancel();
    meterFade_ = tween(meter_, {.time = kFadeTime, .alpha = 1});
}

// The corner

void Hud::hideMenuButton() {
    pauseButton_->isVisible = listening_.pause = false;
}

void Hud::showMenuButton() {
    pauseButton_->isVisible = listening_.pause = true;
}

void Hud::enableSkipButton(Callback onSkip) {
    onSkip_ = std::move(onSkip);
    // Takes off the colour an earlier click may have left.
    afterSkipClick();
    showSkip(true);
    // Hides the pause button along with its tap, so the two never share the corner.
    hideMenuButton();
}

void Hud::disableSkipButton() {
    onSkip_ = {};
    showSkip(false);
    // The pause button was hidden by `enableSkipButton` and stays so until `showMenuButton` or
    // another method shows it.
    listening_.pause = false;
}

// Keeps the callback, unlike `disableSkipButton`, but a tap cannot reach it while the skip flag is
// off.
void Hud::hideSkipButton() {
    showSkip(false);
    showMenuButton();
}

// The word reaches into the parts counter's place.
void Hud::showSkip(bool isShown) {
    skip_->isVisible = listening_.skip = isShown;
    parts_->isVisible = !isShown;
}

void Hud::onSkipClick() {
    skip_->setFillColor(textColor::kOrange);
}

void Hud::afterSkipClick() {
    skip_->setFillColor(kWhite);
}

// Input

void Hud::enableAllListeners() {
    app_.log().print("hud:enabling listeners");
    // The flags are rebuilt from what is visible. With "SKIP" showing, only it and the back key
    // listen; with the pause button, the tank does too; with neither, the back key alone.
    const bool canPause = !skip_->isVisible && pauseButton_->isVisible;
    listening_ = {.pause = canPause, .tank = canPause, .skip = skip_->isVisible, .backKey = true};
}

void Hud::removeAllListeners() {
    app_.log().print("hud:disabling listeners");
    // Visibility is untouched, which is what lets `enableAllListeners` restore the right set.
    listening_ = {};
}

void Hud::onKey(KeyEvent& event) {
    if (!listening_.backKey || isBackKeyLent || event.key != Key::Back || event.phase != KeyPhase::Up) return;
    // Claimed before the next test, so a back key pressed while the pause button is hidden is used
    // up without effect.
    event.isHandled = true;
    if (!pauseButton_->isVisible) return;
    // The key works even while the tap is off.
    listening_.pause = true;
    pauseButton_->press();
}

void Hud::onTankTap() {
    if (isLevelOver()) return;
    if (app_.config().footageMode) {
        player_->level.randomizePlayer();
    } else {
        player_->toggleItem();
    }
}

bool Hud::isLevelOver() const {
    // The handle is tested first, as the player may be gone by the time a tap arrives.
    return !player_ || player_->level.outcome();
}

// Hints and the rest

void Hud::startBlink() {
    hints_.startBlink();
}

void Hud::startArrow() {
    hints_.startArrow();
}

void Hud::restartRunText() {
    hints_.restartRunText();
}

void Hud::pause() {
    hints_.isPaused = true;
}

void Hud::unpause() {
    hints_.isPaused = false;
}

void Hud::onSceneChange(Player& player) {
    // The handlers read `player_` when they run, so they act on the new player without being
    // connected again. The meter is not redrawn here and keeps its old figures until the next
    // updates.
    player_ = player;
    unpause();
    bringToFront();
}

void Hud::debug(std::string_view middle, std::string_view top, std::string_view bottom) {
    if (!app_.config().debugMode) return;
    constexpr int kLineHeight = 10;
    const ScreenEdges& edges = app_.edges();
    Canvas canvas(static_cast<int>(edges.width), 3 * kLineHeight);
    int y = 1;
    // Drawn from the top down, at y = 1, 11 and 21, although the parameters begin with the middle
    // line.
    for (const std::string_view line : {top, middle, bottom}) {
        canvas.write(line, static_cast<int>(edges.centerX), y, 1, 0xFFFFFFFF);
        y += kLineHeight;
    }
    debugLines_ = addPicture(corner_, frameOf(canvas.bitmap()), {edges.centerX, edges.bottomY - 2 * kLineHeight});
}

} // namespace dz
