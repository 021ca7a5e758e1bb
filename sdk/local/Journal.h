#pragma once

#include "sdk/AppServices.h"
#include "sdk/Attribution.h"

namespace sdk {

/// The file that takes what would otherwise leave the machine, one JSON object a line. A full file moves
/// to `<path>.old`, replacing the last. If the file cannot be written, that is logged once.
class Journal final : public Attribution {
public:
    static constexpr std::size_t kSizeLimit = 1 << 20;

    explicit Journal(std::string path) : path(std::move(path)) {}

    void WriteEvent(std::string_view name, std::span<const AnalyticsParameter> parameters);
    void WriteUserProperty(std::string_view name, std::string_view value);
    void ReportAdRevenue(const AdRevenue& record) override;

private:
    void Append(const std::string& line);

    std::string path;
    bool hasLoggedFailure = false;
};

} // namespace sdk
