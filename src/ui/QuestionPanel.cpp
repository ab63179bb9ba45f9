/*
 * Builds a question over two answer buttons, centred on the screen. The buttons go through the
 * caller's menu, so that menu decides when they take taps, and translate() fills in the texts from
 * the keys kept in labels_.
 */
#include "ui/QuestionPanel.h"

#include "app/App.h"
#include "ui/BitmapFont.h"

namespace dz {
namespace {

// Of two lines, over the answers.
constexpr double kQuestionWidth = 380;
// Within the answer buttons' borders.
constexpr double kAnswerWidth = 70;

} // namespace

QuestionPanel::QuestionPanel(Runtime& runtime, App& app, Menu& menu, const QuestionOptions& options)
    : Group(runtime), app_(app) {
    constexpr Vec2 kQuestion{0, -49};
    constexpr Vec2 kYes{-80, 15};
    constexpr Vec2 kNo{80, 15};

    const auto answer = [&](Vec2 at, Sound sound, const Callback& action) {
        // The hit area is fixed at 90 by 70 whatever the picture's size: for YES at (-80, 15) it
        // spans x from -125 to -35 and y from -20 to 50.
        return &menu.add(
            *this,
            {.frame = "ResetButton", .at = at, .hitArea = rectAround(at, {90, 70}), .sound = sound, .action = action});
    };
    const auto label = [&](std::string_view key, Vec2 at) {
        return Label{key, &addText(app, *this, {.x = at.x, .y = at.y, .font = Font::Px16})};
    };
    setPosition(app.edges().center());
    answer(kYes, Sound::MenuClick, options.onYes);
    no_ = answer(kNo, options.noSound, options.onNo);
    // The keys are kept as views, so the question's characters must outlive the panel.
    labels_ = {label(options.question, kQuestion), label("YES", kYes), label("NO", kNo)};
    translate();
}

LabelPlaces QuestionPanel::labelPlaces(std::string_view question) {
    return {{.key = std::string(question), .width = kQuestionWidth, .lines = 2},
            {.key = "YES", .width = kAnswerWidth},
            {.key = "NO", .width = kAnswerWidth}};
}

void QuestionPanel::translate() {
    for (const Label& label : labels_)
        label.text->setText(app_.translate(label.key));
}

} // namespace dz
