/*
 * Steps the app and measures it. The constructor saves the starting checkpoint and weapon before
 * the first frame; after that, play advances through Frame, which times the simulation and any
 * drawing, and then has Observe read the world for deaths, a win and the running hash. AwaitCourse
 * calls Frame until the course is loaded. Report puts the figures and the notes together as JSON.
 */
#include "tools/pilot/Session.h"

#include "engine/device/SettingsStore.h"
#include "engine/scene/World.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/flow/screens/WinUi.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "host/Display.h"
#include "sdk/local/LocalServices.h"
#include "tools/pilot/Control.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <chrono>
#include <filesystem>
#include <sys/resource.h>

using namespace engine;

namespace {

// A minute of play at the usual 60 frames a second.
constexpr int kMostLoadingFrames = 60 * 60;

template <class Work>
float MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(float milliseconds)
{
    return std::round(milliseconds * 1000.0) / 1000;
}

nlohmann::ordered_json Summary(const FrameTally& times)
{
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    for (const FrameTally::Frame& frame : times.Worst())
        worst.push_back({{"frame", frame.index},
                         {"ms", Rounded(frame.milliseconds)},
                         {"scene", frame.scene},
                         {"checkpoint", frame.checkPoint},
                         {"what", frame.what}});
    return {
        {"median", Rounded(times.Percentile(50))}, {"p99", Rounded(times.Percentile(99))}, {"worst", worst}};
}

long PeakMemoryInMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, so 204800 becomes 200.
    return usage.ru_maxrss / 1024;
}

} // namespace

// Members are built in the order of their declaration: `errors`, then the log redirect, then the
// app. Errors logged while the app starts are therefore counted too.
Session::Session(const SessionOptions& options)
    : options(options), log([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error)
              errors.emplace_back(line);
          if (level != LogLevel::Info)
              LogToConsole(level, line);
      }),
      app(options.app)
{
    if (options.from)
        Settings().SetInt(std::string(PlayerPrefParamater::check_point), *options.from);
    if (options.weapon)
        Settings().SetInt(std::string(PlayerPrefParamater::weapon), *options.weapon);
    if (options.drawsEveryFrame || options.takesPictures || !options.shotFolder.empty()) {
        display = &app.Make<host::Display>(
            app, host::WindowOptions{.width = options.width, .height = options.height, .isOffscreen = true});
        // Frame draws by its own call, so that drawing can be timed apart from the simulation.
        display->SetDrawsEveryFrame(false);
    }
    if (!options.timesFile.empty()) {
        timesFile.reset(std::fopen(options.timesFile.c_str(), "w"));
        if (!timesFile)
            throw std::runtime_error("cannot write " + options.timesFile);
    }
}

void Session::Frame(float seconds)
{
    const float simulationTime = MillisecondsOf([&] { app.Frame(seconds); });
    ++frameCount;
    const float drawingTime = options.drawsEveryFrame ? MillisecondsOf([this] { display->Draw(); }) : 0;
    std::string what = watch.Observe();
    if (timesFile)
        WriteTimes(simulationTime, drawingTime, what);
    if (options.keepsTimes)
        simulationTimes.Add(simulationTime, watch, what);
    // This comes last because it moves `what` away, which the two uses above still need.
    if (options.drawsEveryFrame)
        frameTimes.Add(simulationTime + drawingTime, watch, std::move(what));
    Observe();
}

void Session::WriteTimes(float simulationTime, float drawingTime, const std::string& what)
{
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    // The columns are scene, checkpoint, simulation, simulation with drawing, and seconds since
    // the epoch. Simulation of 1.25 ms and drawing of 3.5 ms print as 1.250 and 4.750.
    fmt::print(timesFile.get(), "{} {} {:.3f} {:.3f} {:.3f}{}{}\n", Scenes().SceneIndex().value_or(0),
               GameManager::Instance() ? Profile().checkPoint : 0, simulationTime,
               simulationTime + drawingTime, now.count(), what.empty() ? "" : " ", what);
}

void Session::AwaitCourse()
{
    for (int frames = 0; Scenes().SceneIndex() != kCourseScene; ++frames) {
        if (frames > kMostLoadingFrames)
            throw std::runtime_error("the course was never reached");
        if (frames == 30 || frames == 150)
            Photograph(fmt::format("screen-scene{}-{}", Scenes().SceneIndex().value_or(0), frames));
        CloseAdvertisementWhenOver();
        Frame();
    }
    // One frame more, so that the course has had a frame of its own when the caller goes on.
    Frame();
}

void Session::Observe()
{
    Mix(Time().Scale());
    const Ref<RfHolder> holder = RfHolder::Instance();
    if (!holder)
        return;

    const Player& player = *holder->player;
    // Counts the change from alive to dead, not the frames spent dead: flags of 0, 1, 1, 0, 1 add
    // two.
    deaths += player.isDie && !wasDead;
    wasDead = player.isDie;
    // Stays set once the win screen has been seen, until ForgetWin.
    hasWon |= Time().IsPaused() && UIManager::Instance()->WinUi->IsVisible();
    const Vec3 position = player.Position();
    // The choice and order of the values are part of the hash; changing either gives a different
    // hash for the same play.
    for (const float value : {position.x, position.y, position.z, player.Object().Forward().x})
        Mix(value);
    // A float holds whole numbers exactly up to 16777216, so smaller counts keep apart.
    for (const int value :
         {player.Damageable->HPCur, player.bulletCount, Profile().checkPoint, Profile().weapon, deaths})
        Mix(static_cast<float>(value));
}

// FNV-1a, a word at a time.
void Session::Mix(float value)
{
    // Takes the bits, so that even the smallest difference in a position shows; 0 and -0 differ
    // too.
    stateHash = (stateHash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
}

void Session::Photograph(const std::string& name)
{
    if (options.shotFolder.empty())
        return;
    std::filesystem::create_directories(options.shotFolder);
    // The constructor makes a display whenever there is a folder.
    display->Photograph().SavePng(fmt::format("{}/{}.png", options.shotFolder, name));
}

void Session::Note(const std::string& name, std::string json)
{
    // A known name keeps its place in the report and gets the new value. The text must be valid
    // JSON, since Report parses it.
    const auto noted = std::ranges::find(notes, name, &std::pair<std::string, std::string>::first);
    if (noted != notes.end())
        noted->second = std::move(json);
    else
        notes.emplace_back(name, std::move(json));
}

engine::Image Session::Picture()
{
    if (!display)
        throw std::logic_error("this session takes no pictures");
    return display->Photograph();
}

int Session::RewardedAdsWatched() const
{
    return The<sdk::LocalServices>().Ads().RewardedWatched();
}

std::string Session::Report() const
{
    nlohmann::ordered_json report{
        {"won", hasWon},
        {"checkpoint", GameManager::Instance() ? Profile().checkPoint : 0},
        {"frames", FrameCount()},
        {"deaths", deaths},
        {"rewarded_ads", RewardedAdsWatched()},
        {"errors", ErrorCount()},
        {"state_hash", fmt::format("{:016x}", stateHash)},
        {"sim_ms", Summary(simulationTimes)},
    };
    if (options.drawsEveryFrame)
        report["frame_ms"] = Summary(frameTimes);
    // A note named like a figure above replaces it.
    for (const auto& [name, json] : notes)
        report[name] = nlohmann::ordered_json::parse(json);
    report["peak_rss_mb"] = PeakMemoryInMegabytes();
    return report.dump();
}
