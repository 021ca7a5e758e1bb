#pragma once

/// Rounding in which a tie goes to the even digit.
namespace Zorvik::Core::Runtime::Extensions::FloatExtensions {

float Round(float f);

/// To 0 to 15 places; any other number of them throws `std::out_of_range`.
float Round(float f, int decimals);

/// The same, before the result goes back to single precision.
double RoundToDouble(float f, int decimals);

} // namespace Zorvik::Core::Runtime::Extensions::FloatExtensions
