/*
 * Declares application services that own nothing but their signals: the profile decides the
 * answers, the courier times them and the journal takes the analytics.
 */
#pragma once

#include "sdk/local/Courier.h"
#include "sdk/local/Journal.h"
#include "sdk/local/ServiceProfile.h"

namespace sdk {

/// Application services whose analytics go to the journal.
class LocalAppServices final : public AppServices {
public:
    LocalAppServices(const ServiceProfile& profile, Courier& courier, Journal& journal)
        : profile(profile), courier(courier), journal(journal)
    {
    }

    std::string Name() const override { return "LocalAppServices"; }
    void CheckDependencies(engine::Callback<DependencyStatus> onChecked) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    // All three are borrowed and must outlive this object, which in turn must outlive any check
    // still waiting with the courier.
    const ServiceProfile& profile;
    Courier& courier;
    Journal& journal;
};

} // namespace sdk
