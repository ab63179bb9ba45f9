#pragma once

#include "support/LevelFixture.h"

#include <algorithm>

namespace dz {

// The hero in the middle of a long flat floor with plenty of sky. His centre is at (492, 336).
class Yard : public LevelFixture {
public:
    static constexpr Vec2 kStart{492, 336};

    // `objects` are further lines of level source.
    explicit Yard(std::string_view objects = {}, const FixtureOptions& options = {})
        : LevelFixture(sourceWith(objects), options) {}

    // Where the hero is, from where he began.
    Vec2 moved() { return hero().levelPos() - kStart; }

    // Leaves him at rest in the air.
    void lift(double height) {
        level().sendSpriteNow(hero(), hero().levelPos() - Vec2{0, height});
        hero().isGrounded = false;
    }

    void pressItem() { hero().onItemButton(ButtonPhase::Pressed, false); }
    void pressPunch() { hero().onPunchButton(ButtonPhase::Pressed); }

    std::ptrdiff_t timesPlayed(std::string_view soundStem) const {
        return std::count(soundsPlayed().begin(), soundsPlayed().end(), soundStem);
    }

private:
    static std::string sourceWith(std::string_view objects) {
        const std::string half(20, '.');
        std::string source = "grid\n";
        for (int row = 0; row < 14; ++row)
            source += half + "." + half + "\n";
        return source + half + "P" + half + "\n" + std::string(41, '#') + "\nend\n" + std::string(objects);
    }
};

} // namespace dz
