#pragma once

#include "platform/display/AnimatedImage.h"

namespace dz {

class App;
class Atlas;
class Player;

// All the hero's sequences, the abilities' and the scripts' among them.
Sequences heroSequences(const App& app);

// The 84 frames of the basic punch whose names begin with `stem`.
std::vector<ImageFrame> heroPunchFrames(const Atlas& atlas, const std::string& stem);

// Shows what the hero is doing.
void chooseHeroSequence(Player& hero);

bool isPunchSequence(std::string_view name);

// A climber rests only with a hand on a rung: pauses the animation on such a frame, or else asks for that to happen at
// the next one, which `restClimbAnimationIfDue` then does.
void restClimbAnimation(Player& hero);
void restClimbAnimationIfDue(Player& hero, const AnimationEvent& event);

} // namespace dz
