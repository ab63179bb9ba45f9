#pragma once

#include "modals/CreditsRoll.h"
#include "platform/scenes/Scene.h"
#include "ui/LabelPlace.h"
#include "ui/Menu.h"
#include "ui/SlidingPanel.h"

#include <vector>

namespace dz {

class BitmapFont;
class Image;
class QuestionPanel;

// Three pages that slide over the title's background: the options, and beyond them the credits and the question
// whether to reset the game. Only the reset writes the save; the switches wait for the next write.
class OptionsMenuOverlay final : public Scene {
public:
    explicit OptionsMenuOverlay(App& app);
    static LabelPlaces labelPlaces(const App& app);

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

private:
    // A panel and its buttons, which work while it rests on the screen.
    struct Page {
        explicit Page(OptionsMenuOverlay& overlay);

        SlidingPanel& panel;
        Menu menu;
    };

    struct Label {
        std::string_view key;
        BitmapFont* text;
    };

    void addBackButton(Page& page, Callback action, Callback onPress = {});
    BitmapFont& addOption(Vec2 offset, ButtonOptions button);
    void addOptions();
    void addLink(const char* frame, Vec2 offset, const std::string& address);
    void showSettings();

    void turnTo(Page& page);
    void turnBack(Page& page);
    void prepareCredits();
    void rollCredits();
    void toggleMusic();
    void resetGame();
    void restorePurchases();

    App& app_;
    Page options_;
    Page credits_;
    Page reset_;
    std::vector<Label> labels_;
    BitmapFont* languageLabel_ = nullptr;
    Image* musicLamp_ = nullptr;
    Image* soundLamp_ = nullptr;
    QuestionPanel* question_ = nullptr;
    ScopedNode<CreditsRoll> roll_;
    bool isWaitingForStore_ = false;
};

} // namespace dz
