/*
 * Reads the command line, builds the game with its window and sound, and runs frames until the
 * event pump says to stop. main gathers the options and fills in the default folders; Run then
 * owns the app, the input and the optional frame log for as long as the game lasts. Standard
 * exceptions from either end in main's handler, as a line on the error output and a failing exit
 * code.
 */
#include "app/App.h"
#include "app/FrameTimes.h"
#include "engine/device/Application.h"
#include "engine/device/TrustedClock.h"
#include "host/Desktop.h"
#include "host/Display.h"
#include "host/FramePacer.h"
#include "host/input/WindowEvents.h"
#include "host/sound/SoundOutput.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <random>

namespace {

void ReadSize(const std::string& text, host::WindowOptions& window)
{
    const auto read = [](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // The pointer test turns away trailing characters, as in `720p`. Empty text and a number
        // too big for an int both leave `pixels` at 0, which the lower bound catches.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < 64 || pixels > 16384)
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
        return pixels;
    };
    const std::size_t cross = text.find('x');
    window.width = read(text.substr(0, cross));
    // Without the test for a missing cross, npos + 1 would wrap to 0 and `720` would pass as
    // 720x720.
    window.height = read(cross == std::string::npos ? "" : text.substr(cross + 1));
}

void Run(const AppOptions& options, const host::WindowOptions& window, const std::string& timesFile)
{
    // Declared first and so destroyed last: the log prints its sum-up and the events go while the
    // engine still exists.
    App app(options);
    engine::Device().SetWallClock(std::chrono::system_clock::now);
    app.Make<engine::TrustedClock>(engine::TimeSinceBoot);
    engine::Device().SetBrowser(host::OpenInBrowser);
    auto& display = app.Make<host::Display>(app, window);
    app.Make<host::SoundOutput>(app);

    host::WindowEvents events(app, display.TheWindow());
    host::FramePacer pacer;
    std::optional<FrameLog> times;
    if (!timesFile.empty())
        times.emplace(timesFile);

    // Input is read just before the frame that acts on it, and the sleep that holds the rate comes between
    // drawing and showing: frames then appear at an even beat, however long each took to work out, and a
    // software driver finishes its pixels while the game sleeps.
    display.ShowLater(true);
    // Each wait yields the seconds that the next frame advances by, so the first frame needs one
    // before the loop.
    float seconds = pacer.AwaitFrame(engine::Device().TargetFrameRate());
    while (events.Pump()) {
        const auto start = FrameLog::Clock::now();
        app.Frame(seconds);
        // Only the wait lies between `drawn` and `awake`. Showing the picture therefore counts as
        // the frame's work in the log.
        const auto drawn = FrameLog::Clock::now();
        seconds = pacer.AwaitFrame(engine::Device().TargetFrameRate());
        const auto awake = FrameLog::Clock::now();
        display.Show();
        if (times)
            times->Add(start, awake - drawn);
    }
}

} // namespace

int main(int argc, char** argv)
try {
    AppOptions options{.seed = std::random_device()()};
    std::string assets = DefaultAssetFolder();
    host::WindowOptions window;
    std::string timesFile;

    CLI::App cli("Break out of the fortress above the lake.", "tarnvault");
    cli.set_version_flag("--version", "Tarnvault " TARNVAULT_VERSION);
    cli.add_option("--data-dir", options.dataFolder,
                   "Where progress is kept (default: your own data folder)");
    cli.add_option("--assets", assets, "The folder of level data")->check(CLI::ExistingDirectory);
    cli.add_option("--device", options.deviceFile, "A device profile in place of the assets' own")
        ->check(CLI::ExistingFile);
    // ReadSize runs within the parse, so a bad size is reported like other bad options.
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, window); },
           "The window's size (default: 1280x720)")
        ->type_name("WxH");
    cli.add_flag("--fullscreen", window.isFullscreen, "Fill the screen");
    cli.add_flag("--debug", options.debug, "Show the debug console and the checkpoint panel");
    cli.add_option("--frame-times", timesFile,
                   "Write how long each frame took to this file, and sum them up at the end");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too, but print their text and end with
        // success. Real parse errors pass on to the outer handler.
        return cli.exit(request);
    }

    // Has to wait for the parse, which may replace the default in `assets`.
    options.assetFolders = {assets};
    if (options.dataFolder.empty())
        options.dataFolder = host::UserDataFolder();
    Run(options, window, timesFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarnvault: {}\n", error.what());
    return EXIT_FAILURE;
}
