/*
 * Holds the settings in a map in memory, and passes the whole map to a file writer when something
 * has changed. With a path, the store hooks itself to the engine's phases: a regular check, loss
 * of focus and quitting each lead to `Flush`. Without one there is no writer, and flushing merely
 * clears the marks.
 */
#include "engine/device/SettingsStore.h"

#include "engine/Engine.h"
#include "engine/device/SettingsFile.h"

namespace engine {
namespace {

/// Seconds for which changes gather before they are written unasked.
constexpr double kFlushDelay = 0.5;

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(Engine& engine, const std::string& path)
    : file(std::make_unique<SettingsFile>(path))
{
    values = file->Read();
    engine.On(Phase::Services, [this, &engine] { FlushWhenDue(engine.Time().Uptime()); });
    engine.On(Phase::FocusLost, [this] { Flush(); });
    engine.On(Phase::Quit, [this] { FlushAndWait(); });
}

SettingsStore::~SettingsStore()
{
    FlushAndWait();
}

int SettingsStore::GetInt(std::string_view key, int whenAbsent) const
{
    const auto found = values.find(key);
    return found == values.end() ? whenAbsent : found->second;
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    if (const auto found = values.find(key); found == values.end())
        values.emplace(key, value);
    else if (found->second != value)
        found->second = value;
    else
        return;
    hasChanges = true;
}

void SettingsStore::Flush()
{
    // A failed write is tried again at the next flush, even when no value has changed since.
    if (file && (hasChanges || file->IsFailing()))
        file->StartWriting(values);
    hasChanges = false;
    flushTime.reset();
}

void SettingsStore::FlushAndWait()
{
    Flush();
    if (file) {
        file->Wait();
        file->LogFailure();
    }
}

void SettingsStore::FlushWhenDue(double now)
{
    // `file` needs no check, as only the constructor with a path sets up this call.
    file->LogFailure();
    // The delay runs from the first change noticed, and later ones do not push it back: noticed at
    // 10.0, they are all handed over at the first check from 10.5 on.
    if (hasChanges && !flushTime)
        flushTime = now + kFlushDelay;
    if (flushTime && now >= *flushTime)
        Flush();
}

SettingsStore& Settings()
{
    return The<SettingsStore>();
}

} // namespace engine
