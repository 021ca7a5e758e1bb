#pragma once

#include "sdk/local/Courier.h"
#include "sdk/local/ServiceProfile.h"

namespace sdk {

/// A remote configuration that fetches from the device profile, and so has no use for a cache.
class LocalRemoteValues final : public RemoteValues {
public:
    LocalRemoteValues(const ServiceProfile& profile, Courier& courier) : profile(profile), courier(courier) {}

    void SetDefaults(Table table, engine::Callback<> onDone) override;
    void Fetch(std::chrono::seconds cacheAge, engine::Callback<TaskState> onDone) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(engine::Callback<> onDone) override;

    std::string Text(const std::string& key) const override;

    /// A value that is no number reads as 0, and one that is not "true" or "1" as false.
    std::int64_t Integer(const std::string& key) const override;
    bool Boolean(const std::string& key) const override;

private:
    TaskState EndFetch();
    TaskState Fail(FetchInfo::Failure reason, TaskState state = TaskState::Faulted);

    const ServiceProfile& profile;
    Courier& courier;
    Table defaults;
    Table fetched;
    Table active;
    FetchInfo lastFetch;
};

} // namespace sdk
