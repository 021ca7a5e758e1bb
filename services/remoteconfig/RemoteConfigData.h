#pragma once

#include "engine/data/DataAsset.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace Zorvik::RemoteConfig {

enum class RemoteConfigType { BOOL, INT, STRING };

using RemoteValue = std::variant<bool, int, std::string>;

/// "True" or "False", decimal digits, or the text itself.
std::string TextOf(const RemoteValue& value);

/// One remote key, with its type and its default.
struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::BOOL;
    std::string defaultValue; ///< As authored.
    std::string value;        ///< The current value as text.

    static void Describe(engine::Fields<RemoteConfigEntry>& fields);

    /// None when the default is no value of the entry's type.
    std::optional<RemoteValue> ParseDefault() const;
    bool IsValidDefaultValue() const { return ParseDefault().has_value(); }

    void SetValue(const RemoteValue& current) { value = TextOf(current); }
};

/// The remote keys that the game knows, and their current values.
class RemoteConfigData final : public engine::DataAsset {
public:
    bool isGetRemoteConfig = false; ///< Off, only the defaults are used.
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::map<std::string, RemoteValue, std::less<>> RemoteConfigDict; ///< Empty until `SetDefaultValue`.

    // Where an editor would offer and put a new asset of this class.
    static constexpr std::string_view defaultAssetFolder = "TsPackages/RemoteConfig";
    static constexpr std::string_view kAssetMenuEntry = "zorvik/RemoteConfigData";
    static constexpr std::string_view kAssetFileName = "RemoteConfigData";

    static void Describe(engine::Fields<RemoteConfigData>& fields);

    /// The running game reaches its asset through the manager, so these find none.
    static engine::Ref<RemoteConfigData> Instance() { return GetInstance(); }
    static engine::Ref<RemoteConfigData> GetInstance() { return {}; }

    /// Builds the table from the defaults, leaving out those that do not parse.
    void SetDefaultValue();

    /// Fills in the entry and the table for each entry that `read` has a value for. Of a repeated key
    /// the first entry holds.
    void Fill(const std::function<std::optional<RemoteValue>(const RemoteConfigEntry&)>& read);

    /// A check for authors: `message` tells of the first faulty element.
    static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message);
};

} // namespace Zorvik::RemoteConfig
