/*
 * Rounds numbers by scaling them up, rounding to a whole number and scaling back.
 */
#include "core/extensions/FloatExtensions.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Zorvik::Core::Runtime::Extensions::FloatExtensions {

float Round(float f)
{
    return std::nearbyint(f);
}

float Round(float f, int decimals)
{
    return static_cast<float>(RoundToDouble(f, decimals));
}

double RoundToDouble(float f, int decimals)
{
    if (decimals < 0 || decimals > std::numeric_limits<double>::digits10)
        throw std::out_of_range("a number is rounded to between 0 and 15 places");
    const double scale = std::pow(10.0, decimals);
    // The product is a double: 0.125 to 2 places becomes 12.5, then 12, then 0.12.
    return std::nearbyint(f * scale) / scale;
}

} // namespace Zorvik::Core::Runtime::Extensions::FloatExtensions
