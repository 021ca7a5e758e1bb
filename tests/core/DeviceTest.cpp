/*
 * Checks the helpers that reach the device or the asset library: screen metrics, vibration,
 * delayed sound and loading by path. The tablet test builds an engine for every case, while the
 * others share the fixture's. Calls to the phone pass through a LocalPhone attached as the bridge,
 * and the test reads their effect from the log.
 */
#include "core/extensions/AudioExtensions.h"
#include "core/utils/AutoReferencer.h"
#include "core/utils/DeviceUtils.h"
#include "core/utils/DisplayMetricsAndroid.h"
#include "core/utils/RuntimeAssetUtils.h"
#include "core/utils/VibrationUtils.h"
#include "engine/data/AssetLibrary.h"
#include "engine/device/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "sdk/local/LocalPhone.h"
#include "tests/core/CoreTest.h"

using namespace engine;
using namespace Zorvik::Core::Runtime;
using namespace Utils;
using testing::ElementsAre;

namespace {

using OnADevice = CoreTest;

TEST(Tablets, AreToldFromPhonesByTheScreen)
{
    struct Case {
        Platform platform;
        Vec2 pixels;
        float dotsPerInch;
        DeviceType byShapeAndSize;
        bool isTabletToAndroid;
    };
    // The two rules disagree on purpose. At 240 dots an inch, 1920 by 1200 pixels measure 8 by 5
    // inches, a tablet to Android but too long in shape for DeviceType. The two cases at 100 dots
    // an inch share one shape and have diagonals of 6.5 and 6.6 inches, so they enclose the size
    // limit.
    const Case cases[] = {
        {Platform::Android, {1536, 2048}, 320, DeviceType::Tablet, true},
        {Platform::Android, {1080, 1920}, 420, DeviceType::Phone, false},
        {Platform::Android, {1920, 1200}, 240, DeviceType::Phone, true},
        {Platform::Android, {520, 390}, 100, DeviceType::Phone, false},
        {Platform::Android, {528, 396}, 100, DeviceType::Tablet, false},
        {Platform::IPhone, {1536, 2048}, 320, DeviceType::Tablet, false},
    };
    for (const Case& device : cases) {
        Engine engine;
        engine.Make<Application>(
            DeviceProfile{.platform = device.platform, .dotsPerInch = device.dotsPerInch});
        engine.Attach<sdk::PhoneBridge>(engine.Make<sdk::LocalPhone>());
        Device().SetScreenSize(device.pixels);
        EXPECT_EQ(DeviceUtils::GetDeviceType(), device.byShapeAndSize) << device.pixels.x;
        EXPECT_EQ(DisplayMetricsAndroid::IsTablet(), device.isTabletToAndroid) << device.pixels.x;

        // The metrics were first read above, so shrinking the screen now must not change them.
        // They may not outlive their engine either, or the next case would see the old width.
        Device().SetScreenSize({1, 1});
        const bool isAndroid = device.platform == Platform::Android;
        EXPECT_EQ(DisplayMetricsAndroid::WidthPixels(), isAndroid ? device.pixels.x : 0) << "read only once";
        EXPECT_EQ(DisplayMetricsAndroid::Density(), isAndroid ? device.dotsPerInch / 160 : 0);
    }
}

TEST_F(OnADevice, VibrationReachesThePhonesService)
{
    theEngine.Attach<sdk::PhoneBridge>(theEngine.Make<sdk::LocalPhone>());
    VibrationUtils::Vibrate();
    VibrationUtils::Vibrate(700);
    // The pattern starts with a rest, here of 0 ms, and the last argument is the step from which
    // it repeats.
    VibrationUtils::Vibrate({0, 20, 30}, 1);
    VibrationUtils::Cancel();
    EXPECT_THAT(log.TakeInfos(),
                ElementsAre("The device vibrates for 50 ms", "The device vibrates for 700 ms",
                            "The device rests and vibrates for 0, 20, 30 ms, over and over from step 1",
                            "The device stops vibrating"));
    // Two steps have the indexes 0 and 1, so repeating from 2 is refused.
    EXPECT_THROW(VibrationUtils::Vibrate({0, 20}, 2), sdk::PhoneError);
}

TEST_F(OnADevice, ADelayedSoundWaitsInGameTime)
{
    using namespace Extensions::AudioExtensions;
    SceneObject& speaker = Scenes().Create("Speaker");
    auto& source = speaker.Add<AudioSource>();
    speaker.Add<AutoReferencer<AudioSource>>().StartRoutine(
        PlayOneShotDelayed(source, Assets().Find<AudioClip>("TrapThud"), 0.5f));
    // At half speed a frame of 0.125 s adds 0.0625 s of game time. Seven frames make 0.4375 s,
    // still short of the delay; the eighth makes exactly 0.5 s.
    Time().SetScale(0.5f);
    RunFrames(7, 0.125f);
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(1, 0.125f);
    EXPECT_TRUE(source.IsPlaying());

    // Silence has no finite level, so 0 maps to a floor of -144 dB. On the way back that gives
    // about 6e-8, not 0, hence the tolerance.
    for (const auto& [linear, decibels] : {std::pair(0.0f, -144.0f), {1, 0}, {0.1f, -20}}) {
        EXPECT_FLOAT_EQ(ToDecibel(linear), decibels);
        EXPECT_NEAR(ToLinear(decibels), linear, 1e-6f);
    }
}

TEST_F(OnADevice, AssetsAreLoadedByPathAndCheckedByClass)
{
    using namespace RuntimeAssetUtils;
    const Ref<Entity> brick = GetDataAssetFromResources<DataAsset>("materials/Brick");
    ASSERT_TRUE(brick);
    EXPECT_EQ(brick.Get(), Assets().Find<Material>("Brick").Get());
    // A wrong class gives null for a single asset, but makes the array conversion below throw.
    EXPECT_FALSE(GetDataAssetFromResources<Texture>("materials/Brick"));
    EXPECT_FALSE(GetDataAssetFromResources<Material>("materials/Bri"));
    EXPECT_TRUE(GetDataAssetFromResources<SceneObject>("UpdateManager"));

    Objects materials = GetDataAssetsFromResources("materials");
    EXPECT_THAT(materials, testing::Contains(brick));
    // An empty entry is no wrong class: it stays in its place as null, and the size is kept.
    materials.emplace_back();
    const auto converted = GetDataAssetArray<Material>(materials).value();
    EXPECT_TRUE(converted.size() == materials.size() && converted.front() && !converted.back());
    EXPECT_THROW(GetDataAssetArray<Texture>(materials), std::bad_cast);
    EXPECT_FALSE(GetDataAssetArray<Material>(GetDataAssetsFromResources("nowhere")));
}

} // namespace
