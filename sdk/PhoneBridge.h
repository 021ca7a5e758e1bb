#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// The phone has no such class, method or field, or the arguments do not fit.
class PhoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object or a class of the phone's own platform, used by name. The last handle to it releases it.
class PhoneObject {
public:
    using Handle = std::shared_ptr<PhoneObject>;
    using Value = std::variant<std::monostate, int, std::int64_t, float, std::string,
                               std::vector<std::int64_t>, Handle>;

    virtual ~PhoneObject() = default;

    virtual Value Call(std::string_view method, const std::vector<Value>& arguments) = 0;
    virtual Value Field(std::string_view name) const = 0;
};

/// The way to the classes of the Android platform.
class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;

    /// The class that hosts the engine. Its static field "currentActivity" is the running activity.
    virtual PhoneObject::Handle PlayerClass() = 0;

    virtual PhoneObject::Handle New(std::string_view className) = 0;
};

} // namespace sdk
