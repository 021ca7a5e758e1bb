/*
 * Turns events, user properties and advertising revenue into JSON objects of one line each and
 * appends them to a file. Each writer builds its object, and the shared steps below turn it into
 * text, make room for it and deal with failure.
 */
#include "sdk/local/Journal.h"

#include "engine/device/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace sdk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string LineOf(const Json& json)
{
    // Indent -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void Journal::WriteEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    // Starting from an object makes an event without parameters write {} and not null. If a name
    // comes twice, the last value stays.
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    Append(LineOf({{"event", name}, {"params", params}}));
}

void Journal::WriteUserProperty(std::string_view name, std::string_view value)
{
    Append(LineOf({{"user_property", name}, {"value", value}}));
}

void Journal::ReportAdRevenue(const AdRevenue& record)
{
    const Json params{{"platform", record.platform}, {"currency", record.currency},
                      {"revenue", record.revenue},   {"ad_unit_id", record.adUnitId},
                      {"network", record.network},   {"placement", record.placement}};
    Append(LineOf({{"attribution", "ad_revenue"}, {"params", params}}));
}

void Journal::Append(const std::string& line)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file lands here too; creating its directories then overwrites the error with its
    // own result.
    if (error)
        fs::create_directories(fs::absolute(path).parent_path(), error);
    else if (size + line.size() > kSizeLimit)
        fs::rename(path, path + ".old", error);

    const bool isWritten = !error && std::ofstream(path, std::ios::app) << line << std::flush;
    if (!isWritten && !std::exchange(hasLoggedFailure, true))
        engine::LogWarning("Cannot write {}; analytics are being dropped", path);
}

} // namespace sdk
