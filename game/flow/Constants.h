/*
 * Holds compile-time names and nothing else; no instance is needed, and each is a view of a
 * literal, so using one copies no text.
 */
#pragma once

#include <string_view>

/// The names that the game shares with its level data: scenes, tags, animator parameters and keys.
struct Constants {
    // Scene names are all lower case, unlike the tags below; a plain comparison of views tells
    // cases apart.
    static constexpr std::string_view GamePlay = "gameplay";
    static constexpr std::string_view MainMenu = "mainmenu";

    static constexpr std::string_view Tag_Ground = "Ground";
    static constexpr std::string_view Tag_Ladder = "Ladder";
    static constexpr std::string_view Tag_Trap = "Trap";
    static constexpr std::string_view Tag_Player = "Player";
    static constexpr std::string_view Tag_TrapTele = "TrapTele";
    // The text differs from the member's name, so search for both when tracing this tag.
    static constexpr std::string_view Tag_TrapNoSkip = "TrapCanNotSkip";

    static constexpr std::string_view Anim_Jump = "Jump";
    static constexpr std::string_view Anim_Dead = "Dead";
    static constexpr std::string_view Anim_IsMove = "isMove";
    // Same text as Tag_Ladder, but a constant of its own: changing one leaves the other.
    static constexpr std::string_view Anim_Ladder = "Ladder";
    static constexpr std::string_view Anim_BotAttack = "isAttack";
    static constexpr std::string_view Anim_BotRun = "isRun";
    // Equal to Anim_IsMove, and likewise independent of it.
    static constexpr std::string_view Anim_BotMove = "isMove";

    // Not to be confused with Anim_BotAttack, whose text is "isAttack".
    static constexpr std::string_view Attack = "attack";
    static constexpr std::string_view State = "state";
    static constexpr std::string_view Move = "move";
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Die = "die";

    static constexpr std::string_view Sfx_Jump = "Jump";
    static constexpr std::string_view Sfx_CheckPoint = "CheckPoint";

    static constexpr std::string_view Save_type = "type";
    static constexpr std::string_view Save_material = "material";
    static constexpr std::string_view Save_current_texture = "current_texture";
};
