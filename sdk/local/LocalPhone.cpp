/*
 * Imitates a few Android objects with tables of named methods and fields. The player class leads
 * to an activity, and from there one chain of calls reaches the display and fills its metrics from
 * the engine's device, while another reaches a vibrator that only writes to the log. Each getter
 * builds a new object, so apart from fields that were filled in, nothing is remembered between
 * calls. Unknown names and unfit arguments end in PhoneError.
 */
#include "sdk/local/LocalPhone.h"

#include "engine/device/Application.h"
#include "engine/device/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace sdk {
namespace {

using Handle = PhoneObject::Handle;
using Value = PhoneObject::Value;
using Arguments = std::vector<Value>;
using Durations = std::vector<std::int64_t>;

/// An object that is nothing but its tables of methods and fields.
class LocalObject final : public PhoneObject {
public:
    using Method = std::function<Value(const Arguments&)>;

    /// A method goes by its name and the number of its arguments.
    using Methods = std::map<std::pair<std::string_view, std::size_t>, Method>;

    explicit LocalObject(Methods methods = {}) : methods(std::move(methods)) {}

    Value Call(std::string_view method, const Arguments& arguments) override
    {
        // The argument count tells overloads apart: "vibrate" with one argument vibrates once,
        // with two it plays a pattern.
        const auto found = methods.find({method, arguments.size()});
        if (found == methods.end())
            throw PhoneError(fmt::format("no method '{}' takes {} arguments", method, arguments.size()));
        // The methods unpack their arguments with std::get, which throws on another type and
        // converts nothing. An int given for the 64-bit duration is therefore refused.
        try {
            return found->second(arguments);
        } catch (const std::bad_variant_access&) {
            throw PhoneError(fmt::format("the arguments do not fit '{}'", method));
        }
    }

    Value Field(std::string_view name) const override
    {
        const auto found = fields.find(name);
        if (found == fields.end())
            throw PhoneError(fmt::format("there is no field '{}'", name));
        return found->second;
    }

    // Open to the functions below, which fill it after construction. The keys are views, so the
    // names must outlive the object, as string literals do.
    std::map<std::string_view, Value> fields;

private:
    Methods methods;
};

Handle ObjectWith(LocalObject::Methods methods)
{
    return std::make_shared<LocalObject>(std::move(methods));
}

Value GetMetrics(const Arguments& arguments)
{
    // The argument is an output object. A null handle also gives a null pointer here and is
    // refused.
    auto* metrics = dynamic_cast<LocalObject*>(std::get<Handle>(arguments[0]).get());
    if (!metrics)
        throw PhoneError("there are no metrics to fill");
    const engine::Application& device = engine::Device();
    // The whole table is replaced. The dots per inch are rounded, while pixel counts lose any
    // fraction.
    metrics->fields = {{"density", device.Density()},
                       {"densityDpi", static_cast<int>(std::lround(device.DotsPerInch()))},
                       {"heightPixels", static_cast<int>(device.ScreenSize().y)},
                       {"widthPixels", static_cast<int>(device.ScreenSize().x)},
                       {"scaledDensity", device.Density()},
                       {"xdpi", device.DotsPerInch()},
                       {"ydpi", device.DotsPerInch()}};
    // The empty value stands for a method that returns nothing.
    return {};
}

Value GetDefaultDisplay(const Arguments&)
{
    return ObjectWith({{{"getMetrics", 1}, GetMetrics}});
}

Value GetWindowManager(const Arguments&)
{
    return ObjectWith({{{"getDefaultDisplay", 0}, GetDefaultDisplay}});
}

Value VibrateOnce(const Arguments& arguments)
{
    engine::LogInfo("The device vibrates for {} ms", std::get<std::int64_t>(arguments[0]));
    return {};
}

Value VibrateInPattern(const Arguments& arguments)
{
    const auto& pattern = std::get<Durations>(arguments[0]);
    const int repeat = std::get<int>(arguments[1]);
    // A pattern of 4 steps can repeat from 0 to 3, and a negative step means no repeat. The signed
    // size matters: against an unsigned one, -1 would count as huge and be refused.
    if (repeat >= std::ssize(pattern))
        throw PhoneError("the step to repeat from lies beyond the pattern");
    engine::LogInfo("The device rests and vibrates for {} ms{}", fmt::join(pattern, ", "),
                    repeat < 0 ? "" : fmt::format(", over and over from step {}", repeat));
    return {};
}

Value CancelVibration(const Arguments&)
{
    engine::LogInfo("The device stops vibrating");
    return {};
}

Value GetSystemService(const Arguments& arguments)
{
    // An unknown service throws, so a caller never gets an empty handle.
    if (const auto& name = std::get<std::string>(arguments[0]); name != "vibrator")
        throw PhoneError(fmt::format("there is no service '{}'", name));
    return ObjectWith({{{"vibrate", 1}, VibrateOnce},
                       {{"vibrate", 2}, VibrateInPattern},
                       {{"cancel", 0}, CancelVibration}});
}

} // namespace

Handle LocalPhone::PlayerClass()
{
    const auto player = std::make_shared<LocalObject>();
    // The activity is made anew for each player class, with just these two methods.
    player->fields["currentActivity"] = ObjectWith(
        {{{"getWindowManager", 0}, GetWindowManager}, {{"getSystemService", 1}, GetSystemService}});
    return player;
}

Handle LocalPhone::New(std::string_view className)
{
    if (className != "android.util.DisplayMetrics")
        throw PhoneError(fmt::format("there is no class '{}'", className));
    // The metrics start without fields; reading one before "getMetrics" has filled them throws.
    return ObjectWith({});
}

} // namespace sdk
