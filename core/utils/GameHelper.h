#pragma once

#include "engine/data/Json.h"
#include "engine/math/RandomGenerator.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::Utils {

/// Odd jobs on lists, numbers and texts.
class GameHelper {
public:
    static std::vector<std::string>& MixStringList(std::vector<std::string>& strList);

    /// Swaps each element with one drawn from the whole list, so some orders are likelier than others.
    template <class T>
    static std::vector<T>& MixElementList(std::vector<T>& param)
    {
        const int count = static_cast<int>(param.size());
        int other = engine::Random().Range(0, count);
        for (int i = 0; i < count; ++i) {
            std::iter_swap(param.begin() + i, param.begin() + other);
            other = engine::Random().Range(0, count);
        }
        return param;
    }

    /// Shuffles both lists and gives each prefix with a suffix. Too few suffixes throw.
    static std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                                     std::vector<std::string>& suffixes);

    /// From the first range to the second, without clamping.
    static float Remap(float _value, float _from1, float _to1, float _from2, float _to2);

    /// Removes one trailing copy of `value`, if there is one.
    static std::string TrimEnd(std::string_view source, std::string_view value);

    /// Reads `{"Items": [...]}`. An empty text or record is an empty list; a bad one throws
    /// `engine::DataError`.
    template <class T>
    static std::vector<T> FromJson(std::string_view json)
    {
        return json.empty() ? std::vector<T>() : engine::FromJson<Wrapper<T>>(json).Items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false)
    {
        return engine::ToJson(Wrapper<T>{array}, prettyPrint);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        static void Describe(engine::Fields<Wrapper>& fields) { fields.Optional("Items", &Wrapper::Items); }
    };
};

} // namespace Zorvik::Core::Runtime::Utils
