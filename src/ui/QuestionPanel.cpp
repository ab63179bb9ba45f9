#include "ui/QuestionPanel.h"

#include "app/App.h"
#include "ui/BitmapFont.h"

namespace dz {

QuestionPanel::QuestionPanel(Runtime& runtime, App& app, Menu& menu, const QuestionOptions& options)
    : Group(runtime), app_(app) {
    constexpr Vec2 kQuestion{0, -49};
    constexpr Vec2 kYes{-80, 15};
    constexpr Vec2 kNo{80, 15};

    const auto answer = [&](Vec2 at, Sound sound, const Callback& action) {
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
    labels_ = {label(options.question, kQuestion), label("YES", kYes), label("NO", kNo)};
    translate();
}

void QuestionPanel::translate() {
    for (const Label& label : labels_)
        label.text->setText(app_.translate(label.key));
}

} // namespace dz
