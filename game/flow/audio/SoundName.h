/*
 * Names the sound effects and tunes and pairs each value with its text. The NamesOf overloads
 * ignore the value they are given: its type alone selects the table.
 */
#pragma once

#include "engine/data/EnumNames.h"

#include <cstdint>

/* Values follow the order from 0, so inserting one in the middle renumbers those after it. A new
   sound also needs a pair in NamesOf and a higher count there. */
enum class SoundName : std::int32_t {
    BackGroundMusic,
    SfxCheckPoint,
    SfxMove,
    SfxJump1,
    SfxJump2,
    SfxJetPack,
    SfxDeath,
    SfxWin,
    SfxShield,
    SfxLose,
    SfxClickButton,
    SfxdoorOpen,
    SfxRollingRock,
    SfxPolice,
    SfxLava,
    SfxBreakRock,
    SfxRedButton,
    SfxBreakDoor,
    SfxBoom,
    SfxCollectItem,
    SfxBreakWall,
    SfxButtonDoor,
    SfxSlideGate,
    SfxAngry,
    SfxBazokaShoot,
    SfxBazokaImpact,
    SfxDieFallen,
    SfxSixGunShot,
    SfxSixGunImpact,
};

/* The 29 covers values 0, BackGroundMusic, to 28, SfxSixGunImpact. */
constexpr engine::EnumNames<SoundName, 29> NamesOf(SoundName)
{
    using enum SoundName;
    /* Each text repeats its enumerator letter for letter, including the small d in SfxdoorOpen. */
    return {{{"BackGroundMusic", BackGroundMusic},
             {"SfxCheckPoint", SfxCheckPoint},
             {"SfxMove", SfxMove},
             {"SfxJump1", SfxJump1},
             {"SfxJump2", SfxJump2},
             {"SfxJetPack", SfxJetPack},
             {"SfxDeath", SfxDeath},
             {"SfxWin", SfxWin},
             {"SfxShield", SfxShield},
             {"SfxLose", SfxLose},
             {"SfxClickButton", SfxClickButton},
             {"SfxdoorOpen", SfxdoorOpen},
             {"SfxRollingRock", SfxRollingRock},
             {"SfxPolice", SfxPolice},
             {"SfxLava", SfxLava},
             {"SfxBreakRock", SfxBreakRock},
             {"SfxRedButton", SfxRedButton},
             {"SfxBreakDoor", SfxBreakDoor},
             {"SfxBoom", SfxBoom},
             {"SfxCollectItem", SfxCollectItem},
             {"SfxBreakWall", SfxBreakWall},
             {"SfxButtonDoor", SfxButtonDoor},
             {"SfxSlideGate", SfxSlideGate},
             {"SfxAngry", SfxAngry},
             {"SfxBazokaShoot", SfxBazokaShoot},
             {"SfxBazokaImpact", SfxBazokaImpact},
             {"SfxDieFallen", SfxDieFallen},
             {"SfxSixGunShot", SfxSixGunShot},
             {"SfxSixGunImpact", SfxSixGunImpact}}};
}

/* Default comes first and is therefore 0, the value of an empty initialiser; TriggerSoound returns
   to it on exit. */
enum class MusicType : std::uint8_t { Default, Boss, Lava };

constexpr engine::EnumNames<MusicType, 3> NamesOf(MusicType)
{
    /* The 3 must keep step with the enumerators above. */
    return {{{"Default", MusicType::Default}, {"Boss", MusicType::Boss}, {"Lava", MusicType::Lava}}};
}
