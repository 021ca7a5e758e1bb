/*
 * Pairs shuffled texts, rescales numbers and trims endings, leaving the shuffling itself to
 * `MixElementList`.
 */
#include "core/utils/GameHelper.h"

namespace Zorvik::Core::Runtime::Utils {

std::vector<std::string>& GameHelper::MixStringList(std::vector<std::string>& strList)
{
    return MixElementList(strList);
}

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes)
{
    // Checked before the shuffles, so a call that throws leaves both lists in their old order.
    // Surplus suffixes stay unused.
    if (suffixes.size() < prefix.size())
        throw std::invalid_argument("there are fewer suffixes than prefixes");
    MixStringList(prefix);
    MixStringList(suffixes);

    std::vector<std::string> joined;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        joined.push_back(prefix[i] + " " + suffixes[i]);
    return joined;
}

float GameHelper::Remap(float _value, float _from1, float _to1, float _from2, float _to2)
{
    // Remapping 5 from 0..10 to 100..200 gives 5 * 100 / 10 + 100 = 150. `_from1` and `_to1` must
    // differ, as their difference is the divisor.
    return (_value - _from1) * (_to2 - _from2) / (_to1 - _from1) + _from2;
}

std::string GameHelper::TrimEnd(std::string_view source, std::string_view value)
{
    if (source.ends_with(value))
        source.remove_suffix(value.size());
    return std::string(source);
}

} // namespace Zorvik::Core::Runtime::Utils
