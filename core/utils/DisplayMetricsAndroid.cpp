/*
 * Asks Android's Java side for the display metrics and judges from them whether the device is a
 * tablet. The constructor walks from the current activity to its window manager and default
 * display, and `Values` hands out the filled `Metrics`.
 */
#include "core/utils/DisplayMetricsAndroid.h"

#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "sdk/PhoneBridge.h"

namespace Zorvik::Core::Runtime::Utils {

DisplayMetricsAndroid::Metrics::Metrics()
{
    if (engine::Device().Platform() != engine::Platform::Android)
        return;

    using Handle = sdk::PhoneObject::Handle;
    auto& phone = engine::The<sdk::PhoneBridge>();
    const auto activity = std::get<Handle>(phone.PlayerClass()->Field("currentActivity"));
    const auto windowManager = std::get<Handle>(activity->Call("getWindowManager", {}));
    const auto display = std::get<Handle>(windowManager->Call("getDefaultDisplay", {}));
    // `getMetrics` returns nothing and fills the object it is given, so that object has to exist
    // first.
    const Handle metrics = phone.New("android.util.DisplayMetrics");
    display->Call("getMetrics", {metrics});

    density = std::get<float>(metrics->Field("density"));
    densityDpi = std::get<int>(metrics->Field("densityDpi"));
    heightPixels = std::get<int>(metrics->Field("heightPixels"));
    widthPixels = std::get<int>(metrics->Field("widthPixels"));
    scaledDensity = std::get<float>(metrics->Field("scaledDensity"));
    xdpi = std::get<float>(metrics->Field("xdpi"));
    ydpi = std::get<float>(metrics->Field("ydpi"));
}

bool DisplayMetricsAndroid::IsTablet()
{
    constexpr double kLargestPhoneInches = 6.6;
    // The density test comes first to keep the division from meeting the 0 of other platforms.
    // 2560x1600 at 320 gives about 9.4 inches, a tablet.
    return DensityDPI() > 0 && std::hypot(WidthPixels(), HeightPixels()) / DensityDPI() > kLargestPhoneInches;
}

DisplayMetricsAndroid::Metrics& DisplayMetricsAndroid::Values()
{
    return engine::The<Metrics>();
}

} // namespace Zorvik::Core::Runtime::Utils
