#pragma once

#include "engine/scene/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

/// Loads assets by path: "materials" is a whole folder, "materials/Brick" one asset, and a bare name a
/// template.
namespace Zorvik::Core::Runtime::Utils::RuntimeAssetUtils {

using Objects = std::vector<engine::Ref<engine::Entity>>;

Objects GetDataAssetsFromResources(std::string_view path);

/// The first `T` at `path`, or none.
template <class T>
engine::Ref<engine::Entity> GetDataAssetFromResources(std::string_view path)
{
    for (const auto& asset : GetDataAssetsFromResources(path))
        if (dynamic_cast<T*>(asset.Get()))
            return asset;
    return {};
}

/// None for no objects. An empty reference stays empty, and one to another class throws `std::bad_cast`.
template <class T>
std::optional<std::vector<engine::Ref<T>>> GetDataAssetArray(const Objects& objects)
{
    if (objects.empty())
        return std::nullopt;
    std::vector<engine::Ref<T>> assets;
    for (const auto& object : objects)
        assets.push_back(object ? engine::Ref<T>(dynamic_cast<T&>(*object)) : engine::Ref<T>());
    return assets;
}

} // namespace Zorvik::Core::Runtime::Utils::RuntimeAssetUtils
