/*
 * Sends vibration requests to Android's vibrator service through the phone bridge. The handles are
 * looked up on first use and then kept by the engine, so later calls reuse them.
 */
#include "core/utils/VibrationUtils.h"

#include "engine/Engine.h"
#include "sdk/PhoneBridge.h"

namespace Zorvik::Core::Runtime::Utils::VibrationUtils {
namespace {

using Handle = sdk::PhoneObject::Handle;

constexpr std::int64_t kShortMilliseconds = 50;

struct Handles {
    // The order of these members matters: each lookup starts from the handle above it, and members
    // are initialised as declared.
    Handle player = engine::The<sdk::PhoneBridge>().PlayerClass();
    Handle currentActivity = std::get<Handle>(player->Field("currentActivity"));
    Handle vibrator = std::get<Handle>(currentActivity->Call("getSystemService", {"vibrator"}));
};

sdk::PhoneObject& Vibrator()
{
    return *engine::The<Handles>().vibrator;
}

bool isAndroid()
{
    return true;
}

} // namespace

void Vibrate()
{
    Vibrate(kShortMilliseconds);
}

void Vibrate(std::int64_t milliseconds)
{
    Vibrator().Call("vibrate", {milliseconds});
}

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat)
{
    Vibrator().Call("vibrate", {pattern, repeat});
}

bool HasVibrator()
{
    return isAndroid();
}

void Cancel()
{
    Vibrator().Call("cancel", {});
}

} // namespace Zorvik::Core::Runtime::Utils::VibrationUtils
