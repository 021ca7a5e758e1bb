#pragma once

#include "engine/data/Node.h"

namespace engine {

template <class T>
class Fields;

enum class Platform { Android, IPhone, Desktop, Editor };

enum class Reachability { None, CarrierData, LocalNetwork };

/// What a phone would report and a desktop cannot; `assets/device.yaml` explains each field.
struct DeviceProfile {
    Platform platform = Platform::Android;
    std::string identifier = "com.zorvik.tarnvault";
    std::string locale = "en_US";
    float dotsPerInch = 160;
    Reachability reachability = Reachability::LocalNetwork;
    bool opensBrowser = false;

    /// Left unread, for whatever stands in for the outside services.
    Node services;

    /// Throws `DataError`.
    static DeviceProfile Load(const std::string& path);

    static void Describe(Fields<DeviceProfile>& fields);
};

} // namespace engine
