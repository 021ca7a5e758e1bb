/*
 * Describes `PairIntLong` by its base `Pair`, since it adds no fields.
 */
#include "core/utils/Pair.h"

#include "engine/data/Fields.h"

namespace Zorvik::Core::Runtime::Utils {

void PairIntLong::Describe(engine::Fields<PairIntLong>& fields)
{
    fields.Base<Pair>();
}

} // namespace Zorvik::Core::Runtime::Utils
