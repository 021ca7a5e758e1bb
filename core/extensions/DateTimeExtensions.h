#pragma once

#include "engine/device/DateTime.h"

#include <string>

/// Operations on dates. A midnight is the one that begins its day.
namespace Zorvik::Core::Runtime::Extensions::DateTimeExtensions {

using engine::DateTime;

/// Both ends count.
bool IsBetween(DateTime date, DateTime from, DateTime to);

DateTime Midnight(DateTime date);

/// Both at midnight.
DateTime FirstOfMonth(DateTime date);
DateTime EndOfMonth(DateTime date);

DateTime Yesterday(DateTime date);
DateTime Tomorrow(DateTime date);
DateTime YesterdayMidnight(DateTime date);
DateTime TomorrowMidnight(DateTime date);

bool IsSameDay(DateTime date, DateTime compareDate);

/// The time of day counts in these two.
bool IsLaterDate(DateTime date, DateTime compareDate);
bool IsOlderDate(DateTime date, DateTime compareDate);

// By the device's clock.
bool IsToday(DateTime date);
bool IsTomorrow(DateTime date);
bool IsYesterday(DateTime date);

std::string ToDdMmYySlash(DateTime date);
std::string ToDdMmYyDot(DateTime date);
std::string ToDdMmYyHyphen(DateTime date);
std::string ToDdMmYyyySlash(DateTime date);
std::string ToDdMmYyyyDot(DateTime date);
std::string ToDdMmYyyyHyphen(DateTime date);

/// The separator becomes part of a date pattern, so put any letters in it between single quotes.
std::string ToDdMmYyWithSep(DateTime date, std::string_view separator);
std::string ToDdMmYyyyWithSep(DateTime date, std::string_view separator);

} // namespace Zorvik::Core::Runtime::Extensions::DateTimeExtensions
