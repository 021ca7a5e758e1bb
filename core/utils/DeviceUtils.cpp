/*
 * Tells tablets from phones by the shape and physical size of the screen.
 */
#include "core/utils/DeviceUtils.h"

#include "engine/device/Application.h"

namespace Zorvik::Core::Runtime::Utils::DeviceUtils {
namespace {

constexpr float kSquarestPhone = 1.6f;
constexpr float kLargestPhoneInches = 6.5f;

float DeviceDiagonalSizeInInches()
{
    return glm::length(engine::Device().ScreenSize() / engine::Device().DotsPerInch());
}

} // namespace

DeviceType GetDeviceType()
{
    const engine::Vec2 screen = engine::Device().ScreenSize();
    // Longer side over shorter, so rotation doesn't matter: 2048x1536 at 264 dots per inch gives
    // 1.33 and a 9.7 inch diagonal, a tablet.
    const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    const bool isTablet = aspect < kSquarestPhone && DeviceDiagonalSizeInInches() > kLargestPhoneInches;
    return isTablet ? DeviceType::Tablet : DeviceType::Phone;
}

} // namespace Zorvik::Core::Runtime::Utils::DeviceUtils
