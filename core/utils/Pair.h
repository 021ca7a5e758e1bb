#pragma once

#include <cstdint>
#include <utility>

namespace engine {
template <class T>
class Fields;
}

namespace Zorvik::Core::Runtime::Utils {

/// A key and a value that level data can hold. A pair equals only itself, so key a map by its address.
template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 _key, T2 _value) : _key(std::move(_key)), _value(std::move(_value)) {}

    static void Describe(engine::Fields<Pair>& fields)
    {
        fields.Optional("_key", &Pair::_key);
        fields.Optional("_value", &Pair::_value);
    }

    const T1& Key() const { return _key; }
    void SetKey(T1 key) { _key = std::move(key); }
    const T2& Value() const { return _value; }
    void SetValue(T2 value) { _value = std::move(value); }

    bool operator==(const Pair& other) const { return this == &other; }

private:
    T1 _key{};
    T2 _value{};
};

/// A pair of a number and a long number.
class PairIntLong final : public Pair<int, std::int64_t> {
public:
    using Pair::Pair;

    static void Describe(engine::Fields<PairIntLong>& fields);
};

} // namespace Zorvik::Core::Runtime::Utils
