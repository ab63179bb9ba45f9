#include "platform/services/local/LocalGameService.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace dz {
namespace {

constexpr double kComplete = 100;

// The last word of an identifier, spaced out in capitals: "org.example.buyAHeart" gives "BUY A HEART".
std::string titleOf(std::string_view identifier) {
    std::string title;
    unsigned char previous = ' ';
    for (const unsigned char letter : identifier.substr(identifier.find_last_of("._") + 1)) {
        const bool startsWord = std::isupper(letter) || (std::isdigit(letter) && !std::isdigit(previous));
        if (startsWord && !title.empty()) title += ' ';
        title += static_cast<char>(std::toupper(letter));
        previous = letter;
    }
    return title;
}

std::string lineFor(const AchievementProgress& achievement) {
    std::string progress = std::to_string(achievement.currentSteps);
    if (achievement.percentComplete > 0) progress = fmt::format("{}%", static_cast<int>(achievement.percentComplete));
    if (achievement.percentComplete >= kComplete) progress = "DONE";
    return fmt::format("{:.<24}{:.>5}\n", titleOf(achievement.identifier), progress);
}

} // namespace

LocalGameService::LocalGameService(Runtime& runtime)
    : runtime_(runtime), percents_(runtime, "achievement-percents", "ACHIEVEMENTS"),
      steps_(runtime, "achievement-steps", "ACHIEVEMENTS") {}

void LocalGameService::signIn(bool, OnAnswer onAnswer) {
    answer("sign in", std::move(onAnswer));
}

void LocalGameService::loadAchievements(OnAnswer onAnswer) {
    answer("load", std::move(onAnswer), {.achievements = achievements()});
}

void LocalGameService::reportPercent(const std::string& identifier, double percentComplete, OnAnswer onAnswer) {
    percents_.set(identifier, std::max(percents_.valueOf(identifier), std::min(percentComplete, kComplete)));
    answer(identifier, std::move(onAnswer));
}

void LocalGameService::unlock(const std::string& identifier, OnAnswer onAnswer) {
    reportPercent(identifier, kComplete, std::move(onAnswer));
}

void LocalGameService::increment(const std::string& identifier, int steps, OnAnswer onAnswer) {
    steps_.add(identifier, steps);
    answer(identifier, std::move(onAnswer));
}

void LocalGameService::reset(OnAnswer onAnswer) {
    percents_.clear();
    steps_.clear();
    answer("reset", std::move(onAnswer));
}

void LocalGameService::showAchievements(OnAnswer onAnswer) {
    std::string list;
    for (const AchievementProgress& achievement : achievements())
        list += lineFor(achievement);
    runtime_.services().showAlert(
        {.title = "ACHIEVEMENTS",
         .message = (list.empty() ? "NONE YET.\n" : list) + "\nKEPT ON THIS MACHINE ONLY.",
         .onClose = scope_.guard([this, onAnswer](std::optional<int>) { answer("show", onAnswer); })});
}

std::vector<AchievementProgress> LocalGameService::achievements() {
    Ledger::Entries all = percents_.entries();
    all.insert(steps_.entries().begin(), steps_.entries().end());
    std::vector<AchievementProgress> list;
    for (const auto& [identifier, value] : all) {
        const double steps = std::clamp<double>(steps_.valueOf(identifier), 0, std::numeric_limits<int>::max());
        list.push_back({identifier, percents_.valueOf(identifier), static_cast<int>(steps)});
    }
    return list;
}

void LocalGameService::answer(std::string_view request, OnAnswer onAnswer, Answer answer) {
    if (isDebugging_) runtime_.log.print("Game service: {}", request);
    if (!onAnswer) return;
    runtime_.timers().after(scope_, 0,
                            [onAnswer = std::move(onAnswer), answer = std::move(answer)] { onAnswer(answer); });
}

} // namespace dz
