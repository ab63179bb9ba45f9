#include "monkey/Round.h"

#include "app/App.h"
#include "app/SceneNames.h"
#include "drive/InputScript.h"
#include "game/LevelDetails.h"
#include "model/GameData.h"
#include "monkey/Monkey.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/scenes/SceneManager.h"
#include "scenes/Game.h"
#include "util/Upgrades.h"

namespace dz::monkey {
namespace {

constexpr std::array kDevices{"desktop", "android", "desktop", "iphone", "ipad", "desktop", "kindle", "small"};
constexpr int kLevelsPerWorld = 9;
// The 27 levels, the intro, the finale, the splash and the world map. A prime, so each comes to every device.
constexpr int kStarts = 31;
constexpr int kDrawPeriod = 97;
// The monkey presses back several times in so many frames, and that always leads somewhere.
constexpr int kLongestStay = 4000;

struct Start {
    std::optional<drive::LevelId> level;
    bool isOnWorldMap = false;
};

Start startOf(int index) {
    switch (index) {
    case 27: return {drive::LevelId{1, 0}};
    case 28: return {drive::LevelId{3, 10}};
    case 29: return {};
    case 30: return {drive::LevelId{2, 4}, true};
    default: return {drive::LevelId{index / kLevelsPerWorld + 1, index % kLevelsPerWorld + 1}};
    }
}

Level* levelOf(App& app) {
    const Game* game = Game::of(app);
    return game != nullptr ? game->level() : nullptr;
}

std::string whereabouts(App& app) {
    const Level* level = levelOf(app);
    return fmt::format("{} {} {}", app.scenes().currentName(), app.scenes().overlayName(),
                       level != nullptr ? level->mapFileName() : "");
}

// The tutorial and the tips wait for one particular touch, however long that takes.
bool awaitsLesson(App& app) {
    const Level* level = levelOf(app);
    return level != nullptr && level->isPaused() && level->levelSettings.levelIntroScript && !level->outcome() &&
           app.scenes().overlay() == nullptr;
}

int progressOf(App& app) {
    const LevelDetails details(app);
    return details.getTotalCompleted() + details.getTotalGearsFound() + app.upgrades().getTotalItems();
}

class Round {
public:
    Round(const RoundOptions& options, const drive::DriverOptions& game)
        : options_(options), random_(options.number), driver_(game) {}

    void play(const Start& start) {
        if (start.isOnWorldMap) {
            driver_.app().gameData().saveData.totalScrap = random_.between(0, 9000);
            driver_.app().scenes().gotoScene(scene::kLevelSelect);
        } else if (start.level) {
            goDeeper(*start.level);
        }
        Monkey monkey(driver_, random_);
        for (int frame = 0; frame < options_.frames && !driver_.runtime().isExitRequested(); ++frame) {
            monkey.act();
            meddle();
            driver_.step();
            if (frame % kDrawPeriod == 0) driver_.runtime().display().draw();
            inspect();
        }
    }

    drive::Driver& driver() { return driver_; }
    int progress() const { return progress_; }

private:
    // Plays some of the level's route, which is made of keys, and hands out abilities.
    void goDeeper(drive::LevelId id) {
        const auto route = options_.routes / fmt::format("w{}-l{}.input", id.world, id.level);
        if (driver_.runtime().device().isSimulator && std::filesystem::exists(route)) {
            drive::InputScript script = drive::InputScript::load(route);
            for (int frames = random_.between(0, static_cast<int>(script.lastFrame())); frames > 0; --frames)
                script.playFrame(driver_);
        }
        Level* level = levelOf(driver_.app());
        if (level == nullptr || random_.between(0, 3) == 0) return;
        for (const Ability ability : kAbilities)
            driver_.app().upgrades().buyItem(ability);
        level->player().equipItem(kAbilities[random_.between(0, kAbilities.size() - 1)]);
    }

    // What chance alone would take too long to bring about: the hero beside any object, a full tank, sudden death.
    void meddle() {
        Level* level = levelOf(driver_.app());
        if (level == nullptr || !Game::of(driver_.app())->isPlaying()) return;
        Player& hero = level->player();
        if (random_.between(0, 2000) == 0) hero.onDeath();
        if (random_.between(0, 100) != 0 || level->isBossLevel) return;

        hero.fillWater();
        const std::vector<Sprite*> sprites = level->sprites.all<Sprite>();
        const Vec2 place = sprites[random_.between(0, static_cast<int>(sprites.size()) - 1)]->levelPos() - Vec2{30, 30};
        const bool isFree = level->query(hero.boxAt(place), [](Sprite& other) { return other.isWall; }).empty();
        if (isFree && hero.isGrounded && !hero.isOnSprite) level->sendSpriteNow(hero, place);
    }

    void inspect() {
        App& app = driver_.app();
        if (!driver_.reported().empty()) throw Failure(driver_.reported().front());

        const std::string place = whereabouts(app);
        stay_ = place == place_ && !awaitsLesson(app) ? stay_ + 1 : 0;
        place_ = place;
        if (stay_ == kLongestStay) throw Failure("nothing leads on from " + place);

        const bool mayBeReset = app.scenes().overlayName() == scene::kOptionsMenu;
        const int progress = progressOf(app);
        if (progress < progress_ && !mayBeReset) throw Failure("progress was lost in " + place);
        progress_ = progress;
    }

    const RoundOptions& options_;
    Random random_;
    drive::Driver driver_;
    std::string place_;
    int stay_ = 0;
    int progress_ = 0;
};

} // namespace

std::int64_t playRound(const RoundOptions& options) {
    const TemporaryFolder documents;
    const Start start = startOf(static_cast<int>(options.number % kStarts));
    drive::DriverOptions game{
        .launch = {.device = kDevices[options.number % kDevices.size()], .documents = documents.path().string()},
        .level = start.level};
    std::int64_t frames = 0;
    int progress = 0;
    {
        Round round(options, game);
        try {
            round.play(start);
        } catch (const std::exception& error) {
            if (options.lastShot) round.driver().shot(*options.lastShot);
            throw Failure(fmt::format("round {} ({}), frame {}: {}", options.number, game.launch.device,
                                      round.driver().runtime().frameCount(), error.what()));
        }
        frames = round.driver().runtime().frameCount();
        progress = round.progress();
    }
    game.level.reset();
    drive::Driver reopened(game);
    if (progressOf(reopened.app()) != progress || !reopened.reported().empty())
        throw Failure(fmt::format("round {}: the save does not hold what the game did", options.number));
    return frames;
}

} // namespace dz::monkey
