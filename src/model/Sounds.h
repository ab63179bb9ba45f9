#pragma once

#include <optional>
#include <string_view>

namespace dz {

// clang-format off
enum class Sound {
    // The maker's jingle.
    Voradedadudod,
    // Menus.
    Cancel, MenuClick, InApp, Unlock, GearClear, OutOfWater,
    // Levels.
    AcidBotSpit, AcidDrip, AcidSplash, Alarm, BombExplode, BossDead, Bounce, BounceDamage, BreakBox, BreakWall, Cannon,
    CircularPunch, Console, Crusher, DashPunch, DeathJingle, Drop, EnemyCollide, EnemyImpact, EnemyShoot, Explosion,
    FactoryLaser, FinishLine, FireAttack, FireBarrel, GuardBotHammer, Invincibility, Jump, JumpAttack, KsGlow,
    LevelComplete, LevelIntro, OpenChest, OutOfTime, Pause, Pickbot, PickUpGear, PickUpItem, PlayerDeath, Punch, Punch1,
    Punch2, Punch3, ScoreCount, Spikes, Spring, SteamBlast, SteamBlastImpact, SteamPackStart, Swipe, TakeDamage,
    WheelBotJump,
    // These have no recording and play as silence.
    Switch, CollectHand,
};

enum class Music {
    Credits, MenuBackground, Map, Rebels,
    BossFight, BossFight2, Kid, CrystalMinesSlow, Mine2, FactorySlow, Factory2, JunkyardSlow, JunkyardFast, TrainSlow,
    Train2,
};

// The values are the mixer's channel numbers.
enum class Channel {
    BackgroundMusic = 1,
    SoundFx1, SoundFx2, SoundFx3, SoundFx4, SoundFx5, SoundFx6, SoundFx7,
    Jingles,
    PlayerFx1, PlayerFx2, PlayerFx3, PlayerFx4,
    UiFx1, UiFx2, UiFx3,
};
// clang-format on

// By the key used in settings and maps: "junkyardSlow", "bossFight2" ...
std::optional<Music> musicNamed(std::string_view name);

} // namespace dz
