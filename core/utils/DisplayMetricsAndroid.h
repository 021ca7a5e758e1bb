#pragma once

namespace Zorvik::Core::Runtime::Utils {

/// The display as Android measures it, read once, at first use. Everything is 0 on any other platform.
class DisplayMetricsAndroid {
public:
    static float Density() { return Values().density; }
    static int DensityDPI() { return Values().densityDpi; }
    static int HeightPixels() { return Values().heightPixels; }
    static int WidthPixels() { return Values().widthPixels; }
    static float ScaledDensity() { return Values().scaledDensity; }
    static float XDPI() { return Values().xdpi; }
    static float YDPI() { return Values().ydpi; }

    /// Whether the diagonal is more than 6.6 inches.
    static bool IsTablet();

protected:
    struct Metrics {
        Metrics();

        float density = 0;
        int densityDpi = 0;
        int heightPixels = 0;
        int widthPixels = 0;
        float scaledDensity = 0;
        float xdpi = 0;
        float ydpi = 0;
    };

    static Metrics& Values();
};

} // namespace Zorvik::Core::Runtime::Utils
