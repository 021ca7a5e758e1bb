#pragma once

#include "engine/device/SettingsStore.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// The file behind the settings store. A thread of its own replaces it as a whole, so that whenever the
/// process dies the file holds either the old values or the new.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    /// Skips entries that are not whole numbers. A file that makes no sense at all is set aside.
    SettingsStore::Values Read();

    /// Overtakes values that are still waiting for their turn.
    void StartWriting(const SettingsStore::Values& values);
    void Wait();

    /// Whether the last write failed.
    bool IsFailing();

    /// The writer cannot log, so the main thread calls this. A run of failures gives one line.
    void LogFailure();

private:
    void SetAside();
    void WriteUntilStopped(const std::stop_token& stop);

    const std::string path;
    bool mayReplace = true; ///< False while a damaged file that could not be set aside lies there.

    std::mutex mutex;
    std::condition_variable_any changed;
    SettingsStore::Values waiting;
    unsigned requested = 0;
    unsigned finished = 0;
    bool isFailing = false;
    std::string unloggedFailure;
    std::jthread writer;
};

} // namespace engine
