#pragma once

// The names under which the scene manager knows the screens and overlays.
namespace dz::scene {

inline constexpr const char* kSplash = "lib.scenes.TarnwickSplashScene";
inline constexpr const char* kMainMenu = "lib.scenes.MainMenuScene";
inline constexpr const char* kLevelSelect = "lib.scenes.LevelSelectScene";
inline constexpr const char* kGame = "lib.scenes.Game";

inline constexpr const char* kOptionsMenu = "lib.scenes.OptionsMenuOverlay";
inline constexpr const char* kCloseGame = "lib.scenes.CloseGameOverlay";
inline constexpr const char* kInGameMenu = "lib.scenes.InGameMenuOverlay";
inline constexpr const char* kLevelComplete = "lib.scenes.LevelCompleteOverlay";

} // namespace dz::scene
