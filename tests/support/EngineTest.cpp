#include "tests/support/EngineTest.h"

#include "engine/EngineTypes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"

EngineTest::EngineTest()
{
    // The temporary folder comes first, so its files lie over the shipped ones.
    theEngine.Make<engine::AssetLibrary>(std::vector{assets.Path(), ShippedAssets()});
    engine::RegisterEngineTypes(engine::Types());
}
