/*
 * Turns a path into asset references by asking the running engine's asset library for it.
 */
#include "core/utils/RuntimeAssetUtils.h"

#include "engine/data/AssetLibrary.h"

namespace Zorvik::Core::Runtime::Utils::RuntimeAssetUtils {

Objects GetDataAssetsFromResources(std::string_view path)
{
    return engine::Assets().FindAt(path);
}

} // namespace Zorvik::Core::Runtime::Utils::RuntimeAssetUtils
