#pragma once

/// How long the player sees the character fall before a screen covers it, in real seconds.
inline constexpr float kDeathScreenDelay = 2;
