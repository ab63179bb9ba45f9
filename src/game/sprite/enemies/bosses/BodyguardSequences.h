#pragma once

#include "platform/display/AnimatedImage.h"

namespace dz {

class Atlas;

// Every animation of a bodyguard in the fight. He stands, walks and punches as he does in the story's scenes.
Sequences bodyguardBossSequences(const Atlas& npc, const Atlas& boss);

} // namespace dz
