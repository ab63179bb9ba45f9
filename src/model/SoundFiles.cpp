/*
 * Holds the fixed tables that tie each sound effect and music track to its batch and its strings,
 * and hands them out. The tables are constants built into the program, so nothing has to be loaded
 * or set up before the first call. Callers can walk a whole table through a span or look up one
 * track by its name.
 */
#include "model/SoundFiles.h"

namespace dz {
namespace {

using enum SoundBatch;

// One row per sound: the enumerator, its batch, then two strings. The strings follow no rule that
// would let one be worked out from the other or from the enumerator: AcidDrip has "acid_drip" and
// "acidDrop", EnemyCollide has "newJump" and "enemyCollide". Change each by itself, and do not
// tidy them to match. Voradedadudod is the one row in the Start batch.
constexpr SoundFile kSounds[] = {
    {Sound::Voradedadudod, Start, "voradedadudod", "voradedadudod"},
    {Sound::Cancel, Menus, "back_cancel", "cancel"},
    {Sound::MenuClick, Menus, "confirm", "menuClick"},
    {Sound::InApp, Menus, "in_app_purchase", "inApp"},
    {Sound::Unlock, Menus, "unlock_level", "unlock"},
    {Sound::GearClear, Menus, "gears_level_clear", "gearClear"},
    {Sound::OutOfWater, Menus, "out_of_water", "outOfWater"},
    {Sound::AcidBotSpit, Levels, "acidbot_spitting", "acidBotSpit"},
    {Sound::AcidDrip, Levels, "acid_drip", "acidDrop"},
    {Sound::AcidSplash, Levels, "acid_splash", "acidSplash"},
    {Sound::Alarm, Levels, "alarm_bot", "alarm"},
    {Sound::BombExplode, Levels, "bomb_explode", "bombExplode"},
    {Sound::BossDead, Levels, "bossDead", "bossDead"},
    {Sound::Bounce, Levels, "bounce", "bounce"},
    {Sound::BounceDamage, Levels, "bounce_damage", "bounceDamage"},
    {Sound::BreakBox, Levels, "break_box", "breakBox"},
    {Sound::BreakWall, Levels, "break_wall", "breakWall"},
    {Sound::Cannon, Levels, "cannon_shoot", "cannon"},
    {Sound::CircularPunch, Levels, "circular_punch", "circularPunch"},
    {Sound::Console, Levels, "console_startup", "console"},
    {Sound::Crusher, Levels, "crusher_impact", "crusher"},
    {Sound::DashPunch, Levels, "dash_punch", "dashPunch"},
    {Sound::DeathJingle, Levels, "death_short", "deathShort"},
    {Sound::Drop, Levels, "drop", "drop"},
    {Sound::EnemyCollide, Levels, "newJump", "enemyCollide"},
    {Sound::EnemyImpact, Levels, "enemy_impact_death", "enemyImpact"},
    {Sound::EnemyShoot, Levels, "enemy_projectile_shoot", "enemyShoot"},
    {Sound::Explosion, Levels, "explosion1", "explosion"},
    {Sound::FactoryLaser, Levels, "factory_lasers", "factoryLaser"},
    {Sound::FinishLine, Levels, "finish_line", "finishLine"},
    {Sound::FireAttack, Levels, "fire_attack", "fireAttack"},
    {Sound::FireBarrel, Levels, "fire_barrel", "fireBarrel"},
    {Sound::GuardBotHammer, Levels, "guardbot_hammer", "guardBotHammer"},
    {Sound::Invincibility, Levels, "invincibility", "invincibility"},
    {Sound::Jump, Levels, "jump", "jump"},
    {Sound::JumpAttack, Levels, "jump_attack_bounce", "jumpAttack"},
    {Sound::KsGlow, Levels, "kid_scientist_glow", "ksGlow"},
    {Sound::LevelComplete, Levels, "level_end", "levelend"},
    {Sound::LevelIntro, Levels, "level_intro", "levelIntro"},
    {Sound::OpenChest, Levels, "open_chest", "chest"},
    {Sound::OutOfTime, Levels, "outOfTime", "outOfTime"},
    {Sound::Pause, Levels, "pause", "pause"},
    {Sound::Pickbot, Levels, "pick_bot_pick", "pickbot"},
    {Sound::PickUpGear, Levels, "pick_up_gear", "pickUpGear"},
    {Sound::PickUpItem, Levels, "pick_up_item", "pickUpItem"},
    {Sound::PlayerDeath, Levels, "death_sound", "playerDeath"},
    {Sound::Punch, Levels, "punch", "punch"},
    {Sound::Punch1, Levels, "punch_01", "punch1"},
    {Sound::Punch2, Levels, "punch_02", "punch2"},
    {Sound::Punch3, Levels, "punch_03", "punch3"},
    {Sound::ScoreCount, Levels, "score_counting", "scoreCount"},
    {Sound::Spikes, Levels, "spikes", "spikes"},
    {Sound::Spring, Levels, "spring", "spring"},
    {Sound::SteamBlast, Levels, "steam_blast", "steamBlast"},
    {Sound::SteamBlastImpact, Levels, "steam_blast_impact", "steamBlastImpact"},
    {Sound::SteamPackStart, Levels, "steam_pack_start", "steamPackStart"},
    {Sound::Swipe, Levels, "swipe", "swipe"},
    {Sound::TakeDamage, Levels, "take_damage", "takeDamage"},
    {Sound::WheelBotJump, Levels, "wheelbot_jump", "wheelBotJump"},
};

// Tracks carry three strings, and the same word can stand for different tracks in different
// columns. "kid" is in the first two columns of Rebels and in the last two of Kid, so be sure of
// both row and column before changing one. The tracks fall into the Menus and Levels batches; none
// is in Start.
constexpr MusicFile kTracks[] = {
    {Music::Credits, Menus, "credits", "credits", "credits"},
    {Music::MenuBackground, Menus, "theme", "menuBackground", "menuBackground"},
    {Music::Map, Menus, "rebels1", "rebels1", "map"},
    {Music::Rebels, Menus, "kid", "kid", "rebels"},
    {Music::BossFight2, Levels, "boss2", "bossFight2", "bossFight2"},
    {Music::BossFight, Levels, "boss1", "bossFight", "bossFight"},
    {Music::Kid, Levels, "waltz", "kid", "kid"},
    {Music::CrystalMinesSlow, Levels, "mine1", "crystalMinesSlow", "crystalMinesSlow"},
    {Music::Factory2, Levels, "factory2", "factory2", "factory2"},
    {Music::FactorySlow, Levels, "factory1", "factorySlow", "factorySlow"},
    {Music::JunkyardFast, Levels, "junkyard2", "junkyardFast", "junkyardFast"},
    {Music::JunkyardSlow, Levels, "junkyard1", "junkyardSlow", "junkyardSlow"},
    {Music::Mine2, Levels, "mine2", "mine2", "mine2"},
    {Music::Train2, Levels, "train2", "train2", "train2"},
    {Music::TrainSlow, Levels, "train1", "trainSlow", "trainSlow"},
};

} // namespace

// A view of the table, not a copy. The table lasts as long as the program, so the span may be
// kept, and a new row shows up in it without a change here.
std::span<const SoundFile> soundFiles() {
    return kSounds;
}

// Like soundFiles, a view that stays valid for the whole run, with the rows in the order of the
// table.
std::span<const MusicFile> musicFiles() {
    return kTracks;
}

// Goes through the rows from the top and stops at the first match, so if two rows shared a name,
// the upper one would win. A plain search is enough for a table of fifteen rows.
std::optional<Music> musicNamed(std::string_view name) {
    for (const MusicFile& track : kTracks) {
        // The comparison is exact, upper and lower case included: a name that differs in one
        // capital finds nothing.
        if (track.name == name) return track.music;
    }
    // An unknown or misspelt name is no error here; the empty answer leaves it to the caller to
    // decide what to do about it.
    return std::nullopt;
}

} // namespace dz
