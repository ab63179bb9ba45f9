#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Someone or something that stands where the map puts it and does only what a script says. Everything passes through.
class StoryActor : public Sprite {
protected:
    using Sprite::Sprite;

    void appear(Size size, Sequences sequences, std::string_view firstSequence);
};

// The captive of the opening scene.
class BrokenRobot final : public StoryActor {
public:
    BrokenRobot(Level& level, const ObjectRecord& object);
    // Reels from a blow that travels in that direction.
    void takeBlow(int direction);
};

// The rebels' computer. It is off until "animationStart" is played, and then runs for good.
class Console final : public StoryActor {
public:
    Console(Level& level, const ObjectRecord& object);
    void onAnimation(const AnimationEvent& event) override;
};

class Helicopter final : public StoryActor {
public:
    Helicopter(Level& level, const ObjectRecord& object);
};

// Kelvo as an actor, while the real one is hidden.
class PlayerNPC final : public StoryActor {
public:
    // His walking step in a frame.
    static constexpr double kPace = 1.85;

    PlayerNPC(Level& level, const ObjectRecord& object);
};

// The four rebels.

class ProgrammerDovrin final : public StoryActor {
public:
    ProgrammerDovrin(Level& level, const ObjectRecord& object);
};

class ProgrammerMaelis final : public StoryActor {
public:
    ProgrammerMaelis(Level& level, const ObjectRecord& object);
};

class ProgrammerTorvek final : public StoryActor {
public:
    ProgrammerTorvek(Level& level, const ObjectRecord& object);
};

class ProgrammerQuillon final : public StoryActor {
public:
    ProgrammerQuillon(Level& level, const ObjectRecord& object);
};

// A person's "walk" and "turn" to either side, from the frames that begin with `stem`.
Sequences walkAndTurnSequences(const Atlas& atlas, const std::string& stem);

} // namespace dz
