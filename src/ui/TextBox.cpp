/*
 * Runs the dialogue box as a chain of callbacks driven by update(). show() opens the panel and
 * then fades the contents in; writing goes from page to line to piece, with a timer between
 * pieces, and after a page's last line the jump button is taken over until it is pressed. Script
 * hooks run in the middle of this chain and may replace or end the dialogue, so pages_ also serves
 * as the identity of the present writing. stopWriting() is the one place that breaks the chain.
 */
#include "ui/TextBox.h"

#include "app/App.h"
#include "spritesheets/Atlas.h"
#include "ui/BitmapFont.h"
#include "ui/ContinueButton.h"
#include "ui/DialogueControls.h"
#include "ui/GrowMenu.h"
#include "util/EnumNames.h"
#include "util/Localization.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

// The id goes to the log, shownName to the name line, and portrait is a frame in the UISprites
// atlas.
struct SpeakerLook {
    std::string_view id;
    std::string_view shownName;
    std::string_view portrait;
    Vec2 portraitCentre;
};

// Every position is from the centre of the screen.
constexpr SpeakerLook kSpeakers[] = {
    {"KELVO", " KELVO", "KelvoFace", {-145, -85.5}},
    {"DAMAGED DUZIZOZA", " DAMAGED DUZIZOZA", "DyingDuzizozaFace", {-138, -85.5}},
    {"BODYGUARDS", " BODYGUARDS", "BGFace", {-139, -91.5}},
    {"KID SCIENTIST", " KID SCIENTIST", "KidScientistFace", {-145, -92.5}},
    {"MAELIS", " M4EL", "RebelLeaderFace", {-140, -92.5}},
    {"DOVRIN", " DOVRIN", "RebelMechanicFace", {-138, -91.5}},
};
constexpr Vec2 kPanelCentre{-3, -70};
constexpr Size kPanelSize{450, 90};
constexpr Vec2 kFirstPortraitCentre{-145, -83};
constexpr Vec2 kButtonCentre{201, -47};
constexpr double kTextLeft = -88;
constexpr double kNameTop = -107;
constexpr std::array<double, 3> kThreeLineTops{-89, -70, -51};
// The first two lines stand 25 apart instead of 19. The third place is still needed, because
// lines_ holds three texts in either layout.
constexpr std::array<double, 3> kTwoLineTops{-85, -60, -51};

constexpr GrowMenuStyle kPanelStyle{.speed = 15, .growRate = 3, .headerSize = 40, .middleSize = 10, .bottomSize = 40};
constexpr double kFadeStep = 0.1;
constexpr double kTypingMilliseconds = 25;
constexpr double kPageEndMilliseconds = 5;

// Where the piece that begins at `start` ends. Colour markup is typed whole, with the first glyph it colours.
std::size_t pieceEnd(const std::string& text, std::size_t start) {
    // For "{gold}Hi" the closing brace is at 5, so the first piece ends at 7 and is "{gold}H".
    // Markup that is never closed takes the whole rest of the text in one piece.
    if (text[start] != '{') return start + 1;
    const std::size_t brace = text.find('}', start);
    return brace == std::string::npos ? text.size() : std::min(brace + 2, text.size());
}

} // namespace

TextBox::TextBox(App& app, TextBoxOptions options) : Mortal(app.runtime()), app_(app) {
    const Atlas& sprites = app.atlas(AtlasId::UISprites);
    const Vec2 centre = app.edges().center();
    app.log().print("GrowTextBox: new");
    panel_ = runtime().stage().add<GrowMenu>(sprites.frame("TextBox"), centre + kPanelCentre, kPanelSize, kPanelStyle);

    contents_ = runtime().stage().add<Group>();
    contents_->setPosition(centre);
    contents_->setAlpha(0);
    portrait_ = &contents_->add<Image>(sprites.frame(rowOf(kSpeakers, Speaker::Kelvo).portrait));
    portrait_->setPosition(kFirstPortraitCentre);

    const auto addLine = [&](double top) {
        return &addText(app, *contents_, {.x = kTextLeft, .y = top, .anchorX = 0, .anchorY = 0});
    };
    name_ = addLine(kNameTop);
    name_->setFillColor(textColor::kGold);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i] = addLine((options.twoLines ? kTwoLineTops : kThreeLineTops)[i]);

    button_ = &contents_->add<ContinueButton>(sprites.frame("SmallJumpControlButton"));
    button_->setPosition(kButtonCentre);
    if (options.speaker) setSpeaker(*options.speaker);
}

TextBox::~TextBox() = default;

void TextBox::show(Callback onShown) {
    if (isDestroyed()) return;
    // The box counts as open once the panel has grown, so typing can begin while the contents are
    // still fading in. onShown waits for the end of that fade.
    panel_->open([this, onShown = std::move(onShown)] {
        contents_->toFront();
        portrait_->isVisible = true;
        isOpen_ = true;
        fade_ = Fade::In;
        onShown_ = onShown;
    });
}

void TextBox::write(const LocalizedDialogue& dialogue, DialogueControls& controls) {
    writeBox(dialogue.pagesIn(app_.localization().language()), 1, controls);
}

void TextBox::writeBox(std::vector<DialoguePage> pages, std::size_t pageNumber, DialogueControls& controls) {
    if (isDestroyed()) return;
    stopWriting();
    controls_ = &controls;
    // Each call makes a new vector, even for equal pages, so that survives() can tell one writing
    // from another by its pointer.
    pages_ = std::make_shared<const std::vector<DialoguePage>>(std::move(pages));
    // Page 1 is index 0. A number out of range types nothing, but the earlier writing has been
    // ended all the same.
    if (pageNumber >= 1 && pageNumber <= pages_->size()) writePage(pageNumber - 1);
}

void TextBox::writeLine(int line, std::string text, Callback onTyped) {
    // A destroyed box needs no check here: onDestroy() has cleared isOpen_, so typePiece() returns
    // at once.
    stopWriting();
    type(static_cast<std::size_t>(line - 1), std::move(text), std::move(onTyped));
}

void TextBox::showButton() {
    if (!isDestroyed()) button_->startPulsing();
}

void TextBox::hideButton() {
    if (!isDestroyed()) button_->fadeAway();
}

void TextBox::clear() {
    if (isDestroyed()) return;
    for (BitmapFont* line : lines_)
        line->setText("");
}

void TextBox::setSpeaker(Speaker speaker) {
    if (isDestroyed()) return;
    const SpeakerLook& look = rowOf(kSpeakers, speaker);
    app_.log().print("TextBox: setting speaker - {}", look.id);
    name_->setText(look.shownName);
    portrait_->setPicture(app_.atlas(AtlasId::UISprites).frame(look.portrait));
    portrait_->setPosition(look.portraitCentre);
    portrait_->isVisible = true;
}

void TextBox::hide(Callback onHidden) {
    // The portrait's visibility doubles as the mark of a box not yet hidden: it goes off below,
    // and show() or setSpeaker() turns it on again.
    if (isDestroyed() || !portrait_->isVisible) return;
    isOpen_ = false;
    stopWriting();
    // stopWriting() leaves this timer alone, so a page's pending onComplete must be cancelled
    // separately.
    pageEndTimer_.cancel();
    button_->setAlpha(0);
    portrait_->isVisible = false;
    name_->setText("");
    clear();
    fade_ = Fade::Out;
    panel_->close([this, onHidden = std::move(onHidden)] {
        panel_->setAlpha(0);
        // Only stored here. update() calls it as its very last step, when nothing more of the box
        // is touched.
        onHidden_ = onHidden;
    });
}

// The timers and the fade call the script, which may destroy the box.
void TextBox::update() {
    pageEndTimer_.update();
    typingTimer_.update();
    if (isDestroyed()) return;
    panel_->update();
    updateFade();
    if (isDestroyed()) return;
    button_->update();
    if (const Callback onHidden = std::exchange(onHidden_, {})) onHidden();
}

void TextBox::onPause() {
    isPaused_ = true;
    if (panel_) panel_->onPause();
}

void TextBox::onUnpause() {
    isPaused_ = false;
    // A piece that fell due during the pause was only noted. Typing it now also starts the timer
    // for the next one, which sets the chain going again.
    if (std::exchange(isPieceDue_, false)) typePiece();
    if (panel_) panel_->onUnpause();
}

const std::string& TextBox::lineText(int line) const {
    static const std::string kNothing;
    return isDestroyed() ? kNothing : lines_.at(line - 1)->getText();
}

void TextBox::onDestroy() {
    runtime().log.print("TextBox: destroy()");
    isOpen_ = false;
    stopWriting();
    pageEndTimer_.cancel();
    panel_.destroy();
    contents_.destroy();
}

void TextBox::setShown(bool isShown) {
    if (isDestroyed()) return;
    panel_->isVisible = contents_->isVisible = isShown;
}

void TextBox::stopWriting() {
    // Letting go of the pages is what makes survives() answer false to a hook that hides, destroys
    // or rewrites the box.
    pages_.reset();
    typingTimer_.cancel();
    isPieceDue_ = false;
    pressScope_.clear();
}

void TextBox::writePage(std::size_t index) {
    page_ = index;
    startLine(0);
}

void TextBox::startLine(std::size_t index) {
    const DialogueLine& line = (*pages_)[page_].lines[index];
    // The hook runs first, and if it ended or replaced this dialogue, its line is not typed.
    if (survives(line.onStart)) type(index, line.text, [this] { endLine(); });
}

void TextBox::type(std::size_t line, std::string text, Callback onTyped) {
    line_ = line;
    text_ = std::move(text);
    typed_ = 0;
    onTyped_ = std::move(onTyped);
    typePiece();
}

void TextBox::typePiece() {
    // A box that is not open drops the piece and keeps no note to resume it, so text has to be
    // written after the panel has opened.
    if (!isOpen_) return;
    if (isPaused_) {
        isPieceDue_ = true;
    } else if (typed_ < text_.size()) {
        // The exchange gives the old position and stores the new one, so start and typed_ enclose
        // just this piece.
        const std::size_t start = std::exchange(typed_, pieceEnd(text_, typed_));
        BitmapFont& line = *lines_.at(line_);
        line.setText(line.getText() + text_.substr(start, typed_ - start));
        typingTimer_.start(kTypingMilliseconds, [this] { typePiece(); });
    } else if (const Callback onTyped = std::exchange(onTyped_, {})) {
        // Reached one timer interval after the last piece, or at once for an empty text, so a
        // page's empty lines pass without a wait.
        onTyped();
    }
}

void TextBox::endLine() {
    if (!survives((*pages_)[page_].lines[line_].onComplete)) return;
    if (line_ + 1 < lines_.size()) {
        startLine(line_ + 1);
    } else {
        awaitPress();
    }
}

void TextBox::awaitPress() {
    // The guard ties the handler to pressScope_, which stopWriting() clears, so a press cannot act
    // on a dialogue that has ended.
    controls_->overrideJumpPress(pressScope_.guard([this] { onPress(); }));
    controls_->fadeInJump(true);
    showButton();
}

void TextBox::onPress() {
    pressScope_.clear();
    // An empty handler keeps the jump button overridden, so further presses do nothing here.
    controls_->overrideJumpPress([] {});
    controls_->fadeOutJump();
    hideButton();
    app_.sfx().play(Sound::MenuClick);

    if (const Callback& onComplete = (*pages_)[page_].onComplete) {
        // A page with its own onComplete does not turn to the next one: what follows is left to
        // that callback, which runs from update() and not inside the press.
        pageEndTimer_.start(kPageEndMilliseconds, onComplete);
    } else if (page_ + 1 < pages_->size()) {
        clear();
        writePage(page_ + 1);
    }
}

void TextBox::updateFade() {
    if (fade_ == Fade::None) return;
    const bool isFadingIn = fade_ == Fade::In;
    contents_->setAlpha(contents_->alpha() + (isFadingIn ? kFadeStep : -kFadeStep));
    if (contents_->alpha() != (isFadingIn ? 1 : 0)) return;
    fade_ = Fade::None;
    // The callback is discarded at the end of a fade-out too, so a box hidden before it has fully
    // appeared never reports that it was shown.
    if (const Callback onShown = std::exchange(onShown_, {}); onShown && isFadingIn) onShown();
}

bool TextBox::survives(const Callback& hook) {
    const auto pages = pages_; // the hook lives in them
    if (hook) hook();
    return pages == pages_;
}

} // namespace dz
