#pragma once

#include "model/Dialogue.h"
#include "platform/display/Group.h"
#include "util/FpsTimer.h"

#include <array>
#include <memory>
#include <optional>

namespace dz {

class App;
class BitmapFont;
class ContinueButton;
class DialogueControls;
class GrowMenu;
class Image;

enum class Speaker { Kelvo, DamagedDuzizoza, Bodyguards, KidScientist, Maelis, Dovrin };

struct TextBoxOptions {
    std::optional<Speaker> speaker;
    bool twoLines = false;
};

// The dialogue box: portrait, name and three lines typed out on a panel above the scene. It moves only in `update`.
// Hold it in an Owned; any of its callbacks may hide, destroy or replace it.
class TextBox final : public Mortal {
public:
    // The room for each line, in content units. The continue button stands at the end of the last two.
    static constexpr std::array<double, 3> kLineWidths{300, 277, 276};

    explicit TextBox(App& app, TextBoxOptions options = {});
    ~TextBox() override;

    // Opens the panel and fades the contents in. On an open box the callback follows at the next update.
    void show(Callback onShown = {});
    // Types the pages of the current language, waiting for the jump button after each. The controls must outlive the
    // box. Their jump button stays overridden afterwards, until the script clears that.
    void write(const LocalizedDialogue& dialogue, DialogueControls& controls);
    // The same for pages in whatever language, from the one of that number on. The first is 1.
    void writeBox(std::vector<DialoguePage> pages, std::size_t pageNumber, DialogueControls& controls);
    // Types on into line 1, 2 or 3, and waits for no press. Like the two above, it ends whatever was being written.
    void writeLine(int line, std::string text, Callback onTyped = {});
    // The pulsing button in the corner.
    void showButton();
    void hideButton();
    // Empties the lines; the name stays.
    void clear();
    void setSpeaker(Speaker speaker);
    // On a box that is already hidden nothing happens, and the callback never runs.
    void hide(Callback onHidden = {});

    void update();
    void onPause();
    void onUnpause();
    // Out of sight while the pause menu covers the scene, and back after it.
    void hideForMenu() { setShown(false); }
    void showAfterMenu() { setShown(true); }

    bool isOpen() const { return isOpen_; }
    // What has been typed so far into line 1, 2 or 3.
    const std::string& lineText(int line) const;

protected:
    void onDestroy() override;

private:
    enum class Fade { None, In, Out };

    void setShown(bool isShown);
    void stopWriting();
    void writePage(std::size_t index);
    void startLine(std::size_t index);
    void type(std::size_t line, std::string text, Callback onTyped);
    void typePiece();
    void endLine();
    void awaitPress();
    void onPress();
    void updateFade();
    // Runs a script's hook and answers whether the dialogue that called it is still the one being written.
    bool survives(const Callback& hook);

    App& app_;
    ScopedNode<GrowMenu> panel_;
    ScopedNode<Group> contents_;
    Image* portrait_;
    BitmapFont* name_;
    std::array<BitmapFont*, 3> lines_;
    ContinueButton* button_;

    std::shared_ptr<const std::vector<DialoguePage>> pages_;
    DialogueControls* controls_ = nullptr;
    std::size_t page_ = 0;
    std::size_t line_ = 0;
    std::string text_;      // all that the present line is to get
    std::size_t typed_ = 0; // bytes of that
    Callback onTyped_;
    TimerSlot typingTimer_;
    TimerSlot pageEndTimer_;
    Scope pressScope_;

    Fade fade_ = Fade::None;
    Callback onShown_;
    Callback onHidden_;
    bool isOpen_ = false;
    bool isPaused_ = false;
    bool isPieceDue_ = false;
};

} // namespace dz
