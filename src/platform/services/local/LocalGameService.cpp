#include "platform/services/local/LocalGameService.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <limits>

namespace dz {
namespace {

constexpr double kComplete = 100;

// A count shows against its goal until it is reached. Empty for one that the player has not begun.
std::string progressOf(const AchievementListing& listing, double percent, double steps) {
    if (percent >= kComplete || steps >= listing.goal) return "DONE";
    if (steps >= 1) return fmt::format("{}/{}", static_cast<int>(steps), listing.goal);
    if (percent > 0) return fmt::format("{}%", static_cast<int>(percent));
    return {};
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
    for (const AchievementListing& listing : listings_) {
        const std::string progress =
            progressOf(listing, percents_.valueOf(listing.identifier), steps_.valueOf(listing.identifier));
        if (!progress.empty()) list += fmt::format("{:.<23}{:.>8}\n", listing.title, progress);
    }
    runtime_.services().showAlert(
        {.title = "ACHIEVEMENTS",
         .message = (list.empty() ? "NONE YET.\n" : list) + "\nKEPT ON THIS MACHINE ONLY.",
         .onClose = scope_.guard([this, onAnswer](std::optional<int>) { answer("show", onAnswer); })});
}

void LocalGameService::writeNow() {
    percents_.save();
    steps_.save();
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
