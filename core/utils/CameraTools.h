#pragma once

#include "core/extensions/CameraExtensions.h"

/// What a camera sees of the world.
namespace Zorvik::Core::Runtime::Utils::CameraTools {

using Extensions::CameraExtensions::GetScreenRect;

/// For the main camera. Throws when there is none.
inline engine::Rect GetScreenRect()
{
    return GetScreenRect(*engine::MainCamera());
}

} // namespace Zorvik::Core::Runtime::Utils::CameraTools
