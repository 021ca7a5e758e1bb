/*
 * Reads a device profile from YAML, using the fields and the check declared in `Describe`. The
 * enum tables give the exact spellings that the data uses for platform and reachability.
 */
#include "engine/device/DeviceProfile.h"

#include "engine/data/Fields.h"

namespace engine {

constexpr EnumNames<Platform, 4> NamesOf(Platform)
{
    using enum Platform;
    return {{{"Android", Android}, {"IPhone", IPhone}, {"Desktop", Desktop}, {"Editor", Editor}}};
}

constexpr EnumNames<Reachability, 3> NamesOf(Reachability)
{
    using enum Reachability;
    return {{{"None", None}, {"CarrierData", CarrierData}, {"LocalNetwork", LocalNetwork}}};
}

// Keeps the node as it is instead of converting it, so `services` can have a shape that this code
// knows nothing about.
static void ReadPlain(const Node& node, Node& value)
{
    value = node;
}

DeviceProfile DeviceProfile::Load(const std::string& path)
{
    return ReadValue<DeviceProfile>(ParseYamlFile(path));
}

void DeviceProfile::Describe(Fields<DeviceProfile>& fields)
{
    // No field is required, so a profile may state only what it wants to change.
    fields.Optional("platform", &DeviceProfile::platform);
    fields.Optional("identifier", &DeviceProfile::identifier);
    fields.Optional("locale", &DeviceProfile::locale);
    fields.Optional("dotsPerInch", &DeviceProfile::dotsPerInch);
    fields.Optional("reachability", &DeviceProfile::reachability);
    fields.Optional("opensBrowser", &DeviceProfile::opensBrowser);
    fields.Optional("services", &DeviceProfile::services);
    // Keeps `Application::Density`, which divides this by 160, above zero.
    fields.Check("dotsPerInch must be at least 1",
                 [](const DeviceProfile& profile) { return profile.dotsPerInch >= 1; });
}

} // namespace engine
