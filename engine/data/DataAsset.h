#pragma once

#include "engine/scene/Ref.h"

#include <string>

namespace engine {

template <class T>
class Fields;

/// Data that stands outside any scene, is loaded once and is shared by all that refer to it.
class DataAsset : public Entity {
public:
    /// Empty for an asset that was written in place.
    const std::string& Name() const { return name; }

private:
    friend class AssetLibrary;

    std::string name;
};

} // namespace engine
