#pragma once

#include <gmpxx.h>

namespace Zorvik::Core::Runtime::Utils {

using BigInteger = mpz_class;

namespace MathUtils {

/// `f` to the power `p`; 1 for any `p` below 1.
inline BigInteger PowBigInt(int f, int p)
{
    BigInteger power = 1;
    if (p > 0)
        mpz_pow_ui(power.get_mpz_t(), BigInteger(f).get_mpz_t(), p);
    return power;
}

} // namespace MathUtils

} // namespace Zorvik::Core::Runtime::Utils
