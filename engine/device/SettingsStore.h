#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class SettingsFile;

/// The whole numbers that outlast a run, by key. A change reaches the disk within a second, and at the
/// latest when the application loses focus or quits; the frame never waits for it.
class SettingsStore {
public:
    using Values = std::map<std::string, int, std::less<>>;

    /// Keeps its values in memory only.
    SettingsStore();

    /// Keeps its values in the JSON file `path`, which need not exist yet.
    SettingsStore(Engine& engine, const std::string& path);
    ~SettingsStore();

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int whenAbsent = 0) const;
    void SetInt(std::string_view key, int value);

    /// Starts writing what has changed.
    void Flush();

    /// Flushes, and returns once the write has ended.
    void FlushAndWait();

private:
    void FlushWhenDue(double now);

    Values values;
    bool hasChanges = false;
    std::optional<double> flushTime;
    std::unique_ptr<SettingsFile> file;
};

/// The running engine's settings: in memory, unless a store with a file was made before their first use.
SettingsStore& Settings();

} // namespace engine
