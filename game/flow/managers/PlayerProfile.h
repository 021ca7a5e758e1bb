#pragma once

#include <string_view>

/// The profile's keys in the settings.
struct PlayerPrefParamater {
    static constexpr std::string_view check_point = "c_p";
    static constexpr std::string_view weapon = "wa";
    static constexpr std::string_view idMap = "i_m";
    static constexpr std::string_view playTime = "p_t";
};

/// The saved progress. Changes live in memory until `Save`.
class PlayerProfile {
public:
    /// Reads the settings. A weapon that the game does not know reads as none.
    PlayerProfile();

    void Save() const;

    /// Back to the first checkpoint with empty hands. The play-through number stays.
    void Reset();

    int checkPoint; ///< The last completed checkpoint.
    int weapon;     ///< A `WeaponType`.
    int playTime;   ///< 1 until the first win, then 2.
};
