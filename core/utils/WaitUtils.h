/*
 * Names ready-made waits, so that routines share constants instead of building the same wait
 * again. In the names p stands for the decimal point, so Wait0p15Sec lasts 0.15 seconds. The
 * endings Sec and Secs mean the same. Two names are shorter than their values, so check the number
 * before relying on the name.
 */
#pragma once

#include "engine/routine/Routine.h"

/// Waits that any number of routines may share. All but the first are in game time.
namespace Zorvik::Core::Runtime::Utils::WaitUtils {

// Tied to the end of a frame rather than to a number of seconds, so its length follows the frame
// rate.
inline constexpr engine::Wait WaitForFrame = engine::EndOfFrame();
inline constexpr engine::Wait Wait0Sec = engine::Seconds(0);
// This wait and those of 0.005, 0.01 and 0.015 seconds are shorter than one frame at 60 frames a
// second, which takes about 0.0167.
inline constexpr engine::Wait Wait0p001Sec = engine::Seconds(0.001f);
inline constexpr engine::Wait Wait0p005Sec = engine::Seconds(0.005f);
inline constexpr engine::Wait Wait0p01Sec = engine::Seconds(0.01f);
inline constexpr engine::Wait Wait0p02Sec = engine::Seconds(0.02f);
// Listed after the 0.02 wait although it is shorter, so the list is not strictly sorted.
inline constexpr engine::Wait Wait0p015Sec = engine::Seconds(0.015f);
inline constexpr engine::Wait Wait0p03Sec = engine::Seconds(0.03f);
inline constexpr engine::Wait Wait0p05Sec = engine::Seconds(0.05f);
inline constexpr engine::Wait Wait0p1Sec = engine::Seconds(0.1f);
inline constexpr engine::Wait Wait0p12Sec = engine::Seconds(0.12f);
inline constexpr engine::Wait Wait0p15Sec = engine::Seconds(0.15f);
inline constexpr engine::Wait Wait0p2Sec = engine::Seconds(0.2f);
inline constexpr engine::Wait Wait0p25Secs = engine::Seconds(0.25f);
inline constexpr engine::Wait Wait0p3Sec = engine::Seconds(0.3f);
inline constexpr engine::Wait Wait0p35Sec = engine::Seconds(0.35f);
inline constexpr engine::Wait Wait0p4Sec = engine::Seconds(0.4f);
inline constexpr engine::Wait Wait0p5Sec = engine::Seconds(0.5f);
inline constexpr engine::Wait Wait0p55Sec = engine::Seconds(0.55f);
inline constexpr engine::Wait Wait0p6Sec = engine::Seconds(0.6f);
// Lasts 0.667 seconds, close to two thirds, and not 0.66.
inline constexpr engine::Wait Wait0p66Sec = engine::Seconds(0.667f);
inline constexpr engine::Wait Wait0p7Sec = engine::Seconds(0.7f);
inline constexpr engine::Wait Wait0p8Sec = engine::Seconds(0.8f);
inline constexpr engine::Wait Wait0p9Sec = engine::Seconds(0.9f);
inline constexpr engine::Wait Wait1Sec = engine::Seconds(1);
inline constexpr engine::Wait Wait1p1Sec = engine::Seconds(1.1f);
inline constexpr engine::Wait Wait1p2Sec = engine::Seconds(1.2f);
// Lasts 1.333 seconds, close to four thirds, and not 1.3.
inline constexpr engine::Wait Wait1p3Sec = engine::Seconds(1.333f);
inline constexpr engine::Wait Wait1p4Sec = engine::Seconds(1.4f);
inline constexpr engine::Wait Wait1p5Sec = engine::Seconds(1.5f);
inline constexpr engine::Wait Wait1p533Sec = engine::Seconds(1.533f);
inline constexpr engine::Wait Wait1p6Sec = engine::Seconds(1.6f);
inline constexpr engine::Wait Wait1p7Sec = engine::Seconds(1.7f);
inline constexpr engine::Wait Wait1p8Sec = engine::Seconds(1.8f);
inline constexpr engine::Wait Wait1p9Sec = engine::Seconds(1.9f);
inline constexpr engine::Wait Wait2Secs = engine::Seconds(2);
inline constexpr engine::Wait Wait3Secs = engine::Seconds(3);
inline constexpr engine::Wait Wait3p5Secs = engine::Seconds(3.5f);
inline constexpr engine::Wait Wait4Secs = engine::Seconds(4);
inline constexpr engine::Wait Wait4p1Sec = engine::Seconds(4.1f);
inline constexpr engine::Wait Wait4p65Secs = engine::Seconds(4.65f);
inline constexpr engine::Wait Wait5Secs = engine::Seconds(5);
inline constexpr engine::Wait Wait8Secs = engine::Seconds(8);
// The one wait in seconds whose name does not give its length.
inline constexpr engine::Wait Text = engine::Seconds(0.08f);

} // namespace Zorvik::Core::Runtime::Utils::WaitUtils
