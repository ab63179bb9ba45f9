#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dz {

// `None` is the empty hand, not something to own.
enum class Ability { None, Grapple, CircularPunch, SteamBlast, ThrustPunch, Invincibility, SteamPack };

inline constexpr std::array kAbilities{Ability::Grapple,     Ability::CircularPunch, Ability::SteamBlast,
                                       Ability::ThrustPunch, Ability::Invincibility, Ability::SteamPack};

// "grapple", "circularPunch" ...; empty for `None`.
std::string_view nameOf(Ability ability);
std::optional<Ability> abilityNamed(std::string_view name);

} // namespace dz
