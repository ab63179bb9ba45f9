#pragma once

#include "platform/services/GameService.h"
#include "platform/services/local/Ledger.h"

namespace dz {

// A game service with one player, who is always let in.
class LocalGameService final : public GameService {
public:
    explicit LocalGameService(Runtime& runtime);

    void setDebugMode(bool isOn) override { isDebugging_ = isOn; }
    void describeAchievements(std::vector<AchievementListing> listings) override { listings_ = std::move(listings); }
    void signIn(bool isUserInitiated, OnAnswer onAnswer) override;
    void loadAchievements(OnAnswer onAnswer) override;
    void reportPercent(const std::string& identifier, double percentComplete, OnAnswer onAnswer) override;
    void unlock(const std::string& identifier, OnAnswer onAnswer) override;
    void increment(const std::string& identifier, int steps, OnAnswer onAnswer) override;
    void reset(OnAnswer onAnswer) override;
    void showAchievements(OnAnswer onAnswer) override;
    void writeNow() override;

private:
    std::vector<AchievementProgress> achievements();
    void answer(std::string_view request, OnAnswer onAnswer, Answer answer = {});

    Runtime& runtime_;
    Ledger percents_;
    Ledger steps_;
    std::vector<AchievementListing> listings_;
    bool isDebugging_ = false;
    Scope scope_;
};

} // namespace dz
