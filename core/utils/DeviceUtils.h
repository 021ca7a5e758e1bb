#pragma once

namespace Zorvik::Core::Runtime::Utils {

enum class DeviceType { Phone, Tablet };

namespace DeviceUtils {

/// A tablet has a screen that is both squarer than 16:10 and larger than 6.5 inches.
DeviceType GetDeviceType();

} // namespace DeviceUtils

} // namespace Zorvik::Core::Runtime::Utils
