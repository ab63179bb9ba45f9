#pragma once

#include "ui/LabelPlace.h"
#include "ui/Menu.h"

#include <array>

namespace dz {

class BitmapFont;

struct QuestionOptions {
    std::string_view question; // in English
    Callback onYes;
    Callback onNo;
    Sound noSound = Sound::MenuClick;
};

// A question in the middle of the screen, with YES and NO beneath it.
class QuestionPanel final : public Group {
public:
    QuestionPanel(Runtime& runtime, App& app, Menu& menu, const QuestionOptions& options);
    static LabelPlaces labelPlaces(std::string_view question);

    MenuButton& noButton() const { return *no_; }
    // After a change of language.
    void translate();

private:
    struct Label {
        std::string_view key;
        BitmapFont* text = nullptr;
    };

    App& app_;
    MenuButton* no_ = nullptr;
    std::array<Label, 3> labels_;
};

} // namespace dz
