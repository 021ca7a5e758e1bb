/*
 * Defines a table of colour constants, each built by `ColorFrom256` from red, green, blue and a
 * fourth component, with 255 as the full amount. They are computed at compile time, so
 * `ColorFrom256` must stay `constexpr`, and `inline` gives all including files one shared object
 * per name. Entries are independent: where two names carry the same numbers, changing one leaves
 * the other as it was.
 */
#pragma once

#include "core/extensions/ColorExtensions.h"

/// A palette of named colours.
namespace Zorvik::Core::Runtime::Utils::ColorUtils {

using Extensions::ColorExtensions::ColorFrom256;

inline constexpr engine::Color Yellow = ColorFrom256(255, 235, 4, 255);
inline constexpr engine::Color Orange = ColorFrom256(255, 192, 0, 255);
inline constexpr engine::Color Red = ColorFrom256(255, 0, 0, 255);
// `Faded` and `Shown` are the same white and differ only in the fourth component, 0 against 255.
inline constexpr engine::Color Faded = ColorFrom256(255, 255, 255, 0);
inline constexpr engine::Color Shown = ColorFrom256(255, 255, 255, 255);
// Half of 255 in the fourth component, midway between the numbers of `Faded` and `Shown`.
inline constexpr engine::Color Shown2 = ColorFrom256(255, 255, 255, 127.5f);
// Black with a fourth component of 204, which is 80% of 255.
inline constexpr engine::Color UIBg = ColorFrom256(0, 0, 0, 204);
// An even grey at half of 255, with the fourth component still full.
inline constexpr engine::Color DisableButton = ColorFrom256(127.5f, 127.5f, 127.5f, 255);
// 178.5 is 70% of 255, a lighter grey than `DisableButton`.
inline constexpr engine::Color ClickedButton = ColorFrom256(178.5f, 178.5f, 178.5f, 255);
inline constexpr engine::Color TextOrange = ColorFrom256(255, 174, 0, 255);
inline constexpr engine::Color TextLightBlue = ColorFrom256(102, 173, 255, 255);
inline constexpr engine::Color TextGreen = ColorFrom256(109, 178, 40, 255);
inline constexpr engine::Color TextBlue = ColorFrom256(65, 199, 255, 255);
inline constexpr engine::Color TextUpgrade = ColorFrom256(191, 114, 0, 255);
inline constexpr engine::Color TextReset = ColorFrom256(70, 150, 41, 255);
inline constexpr engine::Color ColorGreenLevelUp = ColorFrom256(131, 221, 37, 255);
inline constexpr engine::Color ColorPurpleVip = ColorFrom256(203, 92, 254, 255);
inline constexpr engine::Color ColorOrange = ColorFrom256(253, 169, 25, 255);
// Both rain colours carry 78 as the fourth component, about 31% of 255, so change the two together
// to keep them matched.
inline constexpr engine::Color ColorRainStart = ColorFrom256(45, 193, 179, 78);
inline constexpr engine::Color ColorRainEnd = ColorFrom256(37, 173, 221, 78);
inline constexpr engine::Color TextPink = ColorFrom256(180, 30, 127, 255);
inline constexpr engine::Color NormalLeague = ColorFrom256(32, 161, 56, 255);
// The league colours don't follow the metals in their names: this one is a blue and `SilverLeague`
// a violet.
inline constexpr engine::Color BronzeLeague = ColorFrom256(32, 126, 191, 255);
inline constexpr engine::Color SilverLeague = ColorFrom256(153, 75, 194, 255);
inline constexpr engine::Color GoldLeague = ColorFrom256(223, 130, 64, 255);
inline constexpr engine::Color CloudLock = ColorFrom256(228, 241, 248, 255);
inline constexpr engine::Color CloudHalloween = ColorFrom256(247, 235, 255, 255);
inline constexpr engine::Color CloudMorning = ColorFrom256(82, 210, 211, 255);
inline constexpr engine::Color CloudNight = ColorFrom256(81, 113, 186, 255);
inline constexpr engine::Color CloudButFloor = ColorFrom256(228, 241, 248, 255);
inline constexpr engine::Color BannerBottomWin = ColorFrom256(157, 17, 36, 255);
inline constexpr engine::Color BannerTopWin = ColorFrom256(217, 28, 64, 255);
inline constexpr engine::Color BarSpinWin = ColorFrom256(247, 218, 139, 255);
inline constexpr engine::Color XGoldWin = ColorFrom256(203, 176, 103, 255);
// The two lose banners share one grey, so unlike the win pair they show no difference between top
// and bottom.
inline constexpr engine::Color BannerBottomLose = ColorFrom256(60, 60, 60, 255);
inline constexpr engine::Color BannerTopLose = ColorFrom256(60, 60, 60, 255);
inline constexpr engine::Color BarSpinLose = ColorFrom256(144, 144, 144, 255);
inline constexpr engine::Color XGoldLose = ColorFrom256(117, 117, 117, 255);
inline constexpr engine::Color DailyClose = ColorFrom256(117, 117, 117, 255);
inline constexpr engine::Color Daily = ColorFrom256(67, 100, 177, 255);
inline constexpr engine::Color Slot = ColorFrom256(108, 93, 64, 255);
inline constexpr engine::Color YellowLucky = ColorFrom256(255, 204, 0, 255);
inline constexpr engine::Color OrangeLucky = ColorFrom256(255, 140, 2, 255);
inline constexpr engine::Color RedLucky = ColorFrom256(255, 0, 0, 255);
inline constexpr engine::Color WinXGoldItem = ColorFrom256(251, 244, 166, 255);
inline constexpr engine::Color LoseXGoldItem = ColorFrom256(163, 163, 160, 255);
inline constexpr engine::Color BgLoseXGoldItem = ColorFrom256(86, 92, 107, 255);

} // namespace Zorvik::Core::Runtime::Utils::ColorUtils
