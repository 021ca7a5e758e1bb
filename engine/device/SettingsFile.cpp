/*
 * Loads whole-number settings from a JSON file and saves them on a thread of its own.
 * `StartWriting` leaves a copy of the values and raises `requested`; the writer saves the latest
 * copy and sets `finished` to the request it served. One mutex guards this exchange, and the disk
 * is touched outside it. A file that cannot be parsed is moved aside first, so that saving does
 * not destroy it.
 */
#include "engine/device/SettingsFile.h"

#include "engine/device/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::uintmax_t kLargestFile = 1 << 20;

/// An open file whose every failure throws.
class Descriptor {
public:
    // A failed open throws before the object exists, so the destructor never closes an invalid
    // number. The mode matters only when the file is created.
    Descriptor(const fs::path& path, int flags)
        : number(Checked(::open(path.c_str(), flags | O_CLOEXEC, 0644)))
    {
    }
    ~Descriptor() { ::close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Write(std::string_view bytes) const
    {
        // `write` may take fewer bytes than offered: if it takes 4096 of 5000, the next turn
        // offers the other 904.
        while (!bytes.empty())
            bytes.remove_prefix(
                static_cast<std::size_t>(Checked(::write(number, bytes.data(), bytes.size()))));
    }

    void Sync() const { Checked(::fsync(number)); }

private:
    template <class Result>
    static Result Checked(Result result)
    {
        if (result < 0)
            throw std::system_error(errno, std::generic_category());
        return result;
    }

    int number;
};

// The order makes the swap hold through a crash. The draft is synced before the rename, so the
// real name never refers to half-written content, and syncing the folder afterwards makes the
// rename itself last. The draft lies beside the target because a rename cannot cross file systems.
void Replace(const fs::path& path, std::string_view content)
{
    // A bare file name has an empty parent path, hence the absolute form.
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path draft = path.string() + ".tmp";
    fs::create_directories(folder);

    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(content);
    file.Sync();
    fs::rename(draft, path);
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

/// Anything but an object when the file cannot be used.
Json Parse(const std::string& path)
{
    std::error_code error;
    if (const auto size = fs::file_size(path, error); error || size > kLargestFile)
        return {};
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so `Read`
    // sets the file aside.
    return Json::parse(text.str(), nullptr, false);
}

// Unsigned numbers are tested apart because 18446744073709551615 read as signed would turn into -1
// and pass.
bool IsInt(const Json& value)
{
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

} // namespace

SettingsFile::SettingsFile(std::string path)
    : path(std::move(path)), writer([this](const std::stop_token& stop) { WriteUntilStopped(stop); })
{
}

SettingsStore::Values SettingsFile::Read()
{
    if (std::error_code error; !fs::exists(path, error))
        return {};

    const Json json = Parse(path);
    if (!json.is_object()) {
        SetAside();
        return {};
    }

    SettingsStore::Values values;
    for (const auto& [key, value] : json.items()) {
        if (IsInt(value))
            values.emplace(key, value.get<int>());
        else
            LogWarning("{}: ignoring '{}', which is not a 32-bit whole number", path, key);
    }
    return values;
}

void SettingsFile::SetAside()
{
    std::error_code error;
    std::string aside = path + ".damaged";
    // Looks for a free name, since a rename would replace an earlier damaged file: `.damaged`,
    // then `.damaged-2`, `.damaged-3`.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);

    fs::rename(path, aside, error);
    // When the move fails, `StartWriting` ignores every request from then on, which leaves the
    // unreadable file untouched.
    mayReplace = !error;
    if (error)
        LogError("{} cannot be read or set aside, so nothing will be saved: {}", path, error.message());
    else
        LogWarning("{} cannot be read and was set aside as {}", path, aside);
}

void SettingsFile::StartWriting(const SettingsStore::Values& values)
{
    if (!mayReplace)
        return;
    const std::lock_guard lock(mutex);
    waiting = values; // Reuses the nodes, so saving the same keys again does not allocate.
    ++requested;
    changed.notify_all();
}

void SettingsFile::Wait()
{
    std::unique_lock lock(mutex);
    // A failed save counts as finished too, so this returns even when nothing reached the disk.
    changed.wait(lock, [this] { return finished == requested; });
}

bool SettingsFile::IsFailing()
{
    const std::lock_guard lock(mutex);
    return isFailing;
}

// The writer only stores its message, because `Log` belongs to the main thread. Taking it out here
// logs it once.
void SettingsFile::LogFailure()
{
    const std::lock_guard lock(mutex);
    if (!unloggedFailure.empty())
        LogError("Cannot save {}: {}", path, std::exchange(unloggedFailure, {}));
}

void SettingsFile::WriteUntilStopped(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // On a stop request the wait returns whether work is pending, so a last unsaved request is
    // still written before the thread ends.
    while (changed.wait(lock, stop, [this] { return finished != requested; })) {
        // Requests that arrive during a save merge: if 5 is being written while 6 and 7 come in,
        // `finished` becomes 5 and the next turn writes only the values of 7.
        const unsigned request = requested;
        const Json json(waiting);
        lock.unlock();

        std::string failure;
        try {
            // Invalid UTF-8 in a key is replaced instead of making the dump throw.
            Replace(path, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        } catch (const std::exception& error) {
            failure = error.what();
        }

        lock.lock();
        // Only the first of several failures in a row is kept for the log; a successful save makes
        // the next failure count as new.
        if (!failure.empty() && !isFailing)
            unloggedFailure = failure;
        isFailing = !failure.empty();
        finished = request;
        // Wakes all because callers of `Wait` share this condition with the writer.
        changed.notify_all();
    }
}

} // namespace engine
