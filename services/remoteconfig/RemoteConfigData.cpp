/*
 * Converts the text of configuration entries into typed values, gathers them in a dictionary by
 * key, and checks a list of entries for mistakes. Parsing reports bad text as an empty optional
 * rather than an error, and Fill leaves such entries out. Where a key is repeated, Fill uses the
 * first entry, while the check rejects the list.
 */
#include "services/remoteconfig/RemoteConfigData.h"

#include "core/extensions/IListExtensions.h"
#include "core/extensions/StringExtension.h"
#include "engine/data/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace Zorvik::RemoteConfig {
namespace {

using namespace Core::Runtime::Extensions;

std::optional<RemoteValue> ParseBool(std::string_view text)
{
    const auto spells = [text](std::string_view word) {
        // Only `text` is lowered, so `word` must be given in lower case. Taking the letter as
        // unsigned char keeps std::tolower defined for bytes above 127.
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (spells("true") || spells("false"))
        return spells("true");
    return std::nullopt;
}

// The whole text must be one decimal number that fits an int. "12.5" stops at the point and is
// refused, as are an empty text and 2147483648.
std::optional<RemoteValue> ParseInt(std::string_view text)
{
    // std::from_chars accepts no plus sign, so one is removed: "+5" gives 5. "+-5" is left alone
    // and fails, since stripping it would let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const char* const end = text.data() + text.size();
    if (const auto [stop, error] = std::from_chars(text.data(), end, number);
        error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace

constexpr engine::EnumNames<RemoteConfigType, 3> NamesOf(RemoteConfigType)
{
    using enum RemoteConfigType;
    return {{{"BOOL", BOOL}, {"INT", INT}, {"STRING", STRING}}};
}

// ParseBool ignores case, so it can read "True" and "False" back.
std::string TextOf(const RemoteValue& value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

void RemoteConfigEntry::Describe(engine::Fields<RemoteConfigEntry>& fields)
{
    fields.Required("key", &RemoteConfigEntry::key);
    fields.Required("type", &RemoteConfigEntry::type);
    fields.Required("defaultValue", &RemoteConfigEntry::defaultValue);
    fields.Optional("value", &RemoteConfigEntry::value);
}

// An empty result means that the text does not fit the type. That cannot happen for STRING, which
// yields the trimmed text.
std::optional<RemoteValue> RemoteConfigEntry::ParseDefault() const
{
    const std::string_view text = StringExtension::Trim(defaultValue);
    switch (type) {
    case RemoteConfigType::BOOL: return ParseBool(text);
    case RemoteConfigType::INT: return ParseInt(text);
    case RemoteConfigType::STRING: break;
    }
    return std::string(text);
}

void RemoteConfigData::Describe(engine::Fields<RemoteConfigData>& fields)
{
    fields.Optional("isGetRemoteConfig", &RemoteConfigData::isGetRemoteConfig);
    fields.Optional("RemoteConfigList", &RemoteConfigData::RemoteConfigList);
}

// The dictionary is emptied first because Fill only adds or replaces. A key whose default does not
// parse is therefore absent afterwards.
void RemoteConfigData::SetDefaultValue()
{
    RemoteConfigDict.clear();
    Fill(&RemoteConfigEntry::ParseDefault);
}

// `read` supplies the value of each entry, so the same loop serves different sources. An entry for
// which it returns nothing keeps its present value.
void RemoteConfigData::Fill(const std::function<std::optional<RemoteValue>(const RemoteConfigEntry&)>& read)
{
    std::set<std::string_view> seen;
    for (RemoteConfigEntry& entry : RemoteConfigList) {
        // The key is claimed before the value is read. If the first "speed" entry cannot be read,
        // a second "speed" entry is still skipped and the key gets no value from this pass.
        if (!seen.insert(entry.key).second)
            continue;
        if (const auto current = read(entry)) {
            entry.SetValue(*current);
            RemoteConfigDict.insert_or_assign(entry.key, *current);
        }
    }
}

// Reports the first mistake only, since a message ends the loop. Elements count from 0: the keys
// a, b, a give "element 2 : Key is already existed". An empty list is valid and leaves `message`
// as it was.
bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list,
                                               std::string& message)
{
    if (IListExtensions::IsNullOrEmpty(list))
        return true;

    message.clear();
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < list.size() && message.empty(); ++i) {
        const RemoteConfigEntry& entry = list[i];
        if (StringExtension::IsNullOrWhitespace(entry.key) ||
            StringExtension::IsNullOrWhitespace(entry.defaultValue))
            message = fmt::format("element {0} : name or default value MUST NOT EMPTY", i);
        else if (!entry.IsValidDefaultValue())
            message = fmt::format("element {0} : default value IS INVALID", i);
        else if (!seen.insert(entry.key).second)
            message = fmt::format("element {0} : Key is already existed", i);
    }
    return message.empty();
}

} // namespace Zorvik::RemoteConfig
