#pragma once

#include <string>

namespace sdk {

/// What one paid impression earned.
struct AdRevenue {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string network;
    std::string placement;
};

/// The service that traces revenue back to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void ReportAdRevenue(const AdRevenue& record) = 0;
};

} // namespace sdk
