/*
 * Holds the alert wording as named constants, and gathers the same texts in kAll so that code can
 * go through them without knowing the names. Both are fixed at compile time and, being inline, are
 * shared by every source file that includes them.
 */
#pragma once

#include <string_view>

namespace dz::alertText {

// The titles and messages of the system's own alerts, which stay English. The translations may hold them, for the day
// that they are translated, and nothing else that the game does not draw.
inline constexpr const char* kPurchase = "PURCHASE";
// These are plain pointers to null-terminated literals, so they suit a C string parameter as well
// as a std::string or a string_view.
inline constexpr const char* kRestore = "RESTORE";
inline constexpr const char* kUpgrade = "UPGRADE";
inline constexpr const char* kNoInternet = "NO INTERNET CONNECTION DETECTED.";
inline constexpr const char* kNotSupported = "NOT SUPPORTED.";
inline constexpr const char* kPurchasesDisabled = "PURCHASES ARE DISABLED ON THIS DEVICE.";
inline constexpr const char* kPurchaseFailed = "FAILED TO PURCHASE UPGRADE.";
inline constexpr const char* kRestored = "YOUR PURCHASES HAVE BEEN RESTORED.";
inline constexpr const char* kRestoreFailed = "FAILED TO RESTORE PURCHASES.";
inline constexpr const char* kNoStoreAnswer = "NO RESPONSE FROM APP STORE.";
inline constexpr const char* kThanks = "THANK FOR FOR YOUR PURCHASE!";
inline constexpr const char* kBuyHearts = "BUY HEARTS";
inline constexpr const char* kBuyItems = "BUY ITEMS";
inline constexpr const char* kTooFewParts = "NOT ENOUGH PARTS. WANT TO GET SOME MORE?";
inline constexpr const char* kControls = "CONTROLS";
inline constexpr const char* kOverlapping = "BUTTONS ARE OVERLAPPING. PLEASE CORRECT BEFORE PROCEEDING.";
inline constexpr const char* kResetGame = "RESET GAME";
inline constexpr const char* kGameReset = "YOUR GAME HAS BEEN RESET.";
inline constexpr const char* kLikeTheGame = "LIKE THE GAME?";
inline constexpr const char* kRateIt = "HELP US MAKE IT BETTER. RATE IT NOW!";

// The list is kept by hand, and the compiler does not notice an omission: a constant added above
// must be added here too, or code that walks the list will miss it. It now has 20 entries for 20
// constants.
inline constexpr std::string_view kAll[] = {
    kPurchase,       kRestore,     kUpgrade,       kNoInternet,    kNotSupported, kPurchasesDisabled,
    kPurchaseFailed, kRestored,    kRestoreFailed, kNoStoreAnswer, kThanks,       kBuyHearts,
    kBuyItems,       kTooFewParts, kControls,      kOverlapping,   kResetGame,    kGameReset,
    kLikeTheGame,    kRateIt,
};

} // namespace dz::alertText
