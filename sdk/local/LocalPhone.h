#pragma once

#include "sdk/PhoneBridge.h"

namespace sdk {

/// Stands in for the phone's classes: a display that measures what the device profile and the window say,
/// and a vibrator that writes to the log.
class LocalPhone final : public PhoneBridge {
public:
    PhoneObject::Handle PlayerClass() override;
    PhoneObject::Handle New(std::string_view className) override;
};

} // namespace sdk
