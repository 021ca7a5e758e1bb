#pragma once

#include "engine/data/EnumNames.h"

#include <cstdint>

enum class PlayerSkinType : std::uint8_t { Player, Robot };

/// How many jumps the character may chain before it lands.
enum class JumpState : std::uint8_t { Single, Double };

enum class StateMove : std::uint8_t { move, ladder };

/// The values are saved in the profile and index the character's weapon models.
enum class WeaponType : std::uint8_t { None, Spoon, BazookaFruit, BazookaRoket, Robot };

enum class PickUpItemType : std::uint8_t { None, Key };

enum class CarryItemType : std::uint8_t { None, Box };

/// The screen that a death opens.
enum class PopupType : std::uint8_t { None, Revive, Skip, NoSkip, Lose };

/// The names also serve as advertising placements and analytics values.
enum class BoosterType : std::uint8_t { none, jetpack, shield, doubleUp };

constexpr bool IsBazooka(WeaponType weapon)
{
    return weapon == WeaponType::BazookaFruit || weapon == WeaponType::BazookaRoket;
}

constexpr engine::EnumNames<PlayerSkinType, 2> NamesOf(PlayerSkinType)
{
    return {{{"Player", PlayerSkinType::Player}, {"Robot", PlayerSkinType::Robot}}};
}

constexpr engine::EnumNames<WeaponType, 5> NamesOf(WeaponType)
{
    using enum WeaponType;
    return {{{"None", None},
             {"Spoon", Spoon},
             {"BazookaFruit", BazookaFruit},
             {"BazookaRoket", BazookaRoket},
             {"Robot", Robot}}};
}

constexpr engine::EnumNames<BoosterType, 4> NamesOf(BoosterType)
{
    using enum BoosterType;
    return {{{"none", none}, {"jetpack", jetpack}, {"shield", shield}, {"doubleUp", doubleUp}}};
}
