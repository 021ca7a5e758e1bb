/*
 * Parses one of four subcommands, opens a session from the options and hands it to the route, to
 * random play, to the judging of views or to the photographer. Parsing writes straight into
 * `options`, `plan` and `lookOptions`, so values that depend on several options are worked out
 * after it and before the session is made. For the three playing commands, `Play` turns a `Stuck`
 * into a failing exit status and still prints the report. Other standard exceptions end in the
 * handler of `main`.
 */
#include "tools/pilot/Look.h"
#include "tools/pilot/Monkey.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/Session.h"
#include "tools/pilot/Survey.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

/// A data folder for one run.
struct ScratchFolder {
    ScratchFolder()
    {
        // `mkdtemp` replaces the six X's in place, so `path` names the real folder from here on.
        // The pattern has to end in them.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }

    ~ScratchFolder()
    {
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tarnvault-pilot-XXXXXX";
};

void AddSessionOptions(CLI::App& command, SessionOptions& options)
{
    // The command keeps references to these fields, so `options` has to outlive the parsing. The
    // subcommands can share it because just one of them is accepted per run.
    command.add_option("--from", options.from, "Start from a save at this checkpoint");
    command.add_option("--weapon", options.weapon, "The number of the weapon in that save");
    command.add_option("--seed", options.app.seed, "Seed of the random generator");
    command.add_option("--data-dir", options.app.dataFolder, "Data folder (default: a temporary one)");
    command.add_option("--device", options.app.deviceFile, "Device profile")->check(CLI::ExistingFile);
    command.add_option("--assets", options.app.assetFolders, "Asset folder")->check(CLI::ExistingDirectory);
    command.add_option("--shots", options.shotFolder, "Save pictures in this folder");
    command.add_flag("--render", options.drawsEveryFrame, "Draw every frame offscreen");
    command.add_option("--times", options.timesFile, "Write each frame's times to this file");
}

void AddPlayOptions(CLI::App& command, FlightPlan& plan)
{
    // The callback below runs during parsing, when this function has returned, so it holds its own
    // copy of the map. `IsMember` turns other names away first, which is why `at` finds its key.
    const std::map<std::string, Answer> answers{
        {"replay", Answer::Replay}, {"revive", Answer::Revive}, {"skip", Answer::Skip}};
    command.add_option("--to", plan.to, "Stop once this checkpoint is completed (default: the win screen)");
    command
        .add_option_function<std::string>(
            "--die", [&plan, answers](const std::string& name) { plan.peril = answers.at(name); },
            "Die once on purpose, and answer so")
        ->check(CLI::IsMember(answers));
    command.add_option("--choose", plan.choices, "Take this alternative of the route");
    command.add_flag("--again", plan.restarts,
                     "Go on from the win screen to the start of the next play-through");
    // The 0 merely marks the flag as given; `main` puts the seed in its place after parsing.
    command.add_flag_callback(
        "--newcomer", [&plan] { plan.newcomer = 0; },
        "Play as someone new to the game: late, a little off, and slow to look round (with --seed)");
}

void AddLookOptions(CLI::App& command, LookOptions& look, SessionOptions& options)
{
    command.add_option("--scene", look.scene,
                       "Look at this scene (default: the course with --from, else a studio)");
    command.add_option("--add", look.objects, "A YAML list of objects to add");
    command.add_option("--tap", look.taps, "Tap this control");
    command.add_option("--wait", look.seconds, "Seconds to let pass first, and after each tap");
    command.add_option("--view", look.views, "x,y,z,x,y,z: a picture from the first point, of the second");
    command.add_option("--name", look.name, "Name of the pictures");
    command.add_option("--width", options.width)->check(CLI::Range(16, 8192));
    command.add_option("--height", options.height)->check(CLI::Range(16, 8192));
    command.add_flag("--debug", options.app.debug, "Show the debug tools");
    // `AddSessionOptions` has to run first for this command, since `get_option` throws if
    // `--shots` is not there yet.
    command.get_option("--shots")->required();
}

int Play(Session& session, const std::function<void()>& player, const Survey* survey = nullptr)
{
    int status = EXIT_SUCCESS;
    // Only `Stuck` is caught here. Any other exception skips the survey's figures and the report.
    try {
        player();
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "tarnvault-pilot: {}\n", stuck.what());
        status = EXIT_FAILURE;
    }
    // The survey adds its figures before the report is printed, after a `Stuck` as well.
    if (survey) {
        survey->SaveWorst();
        survey->NoteFigures();
    }
    fmt::print("{}\n", session.Report());
    return status;
}

} // namespace

int main(int argc, char** argv)
try {
    SessionOptions options{.app = {.assetFolders = {DefaultAssetFolder()}}};
    FlightPlan plan;
    LookOptions lookOptions;
    int frames = 0;

    CLI::App cli("Plays Tarnvault with scripted fingers on a simulated clock.", "tarnvault-pilot");
    CLI::App& play = *cli.add_subcommand("play", "Follow the route through the course");
    CLI::App& monkey = *cli.add_subcommand("monkey", "Play at random on a device where all goes wrong");
    CLI::App& look = *cli.add_subcommand("look", "Photograph a place, a screen or a template");
    CLI::App& views =
        *cli.add_subcommand("views", "Follow the route, turn the camera round and judge the views");
    for (CLI::App* command : {&play, &monkey, &look, &views})
        AddSessionOptions(*command, options);
    AddPlayOptions(play, plan);
    views.add_option("--to", plan.to, "Stop once this checkpoint is completed (default: the win screen)");
    monkey.add_option("--frames", frames, "How long to play")->required()->check(CLI::PositiveNumber);
    AddLookOptions(look, lookOptions, options);
    cli.require_subcommand(1);
    // The macro returns from `main` itself on a parse error or a request for help.
    CLI11_PARSE(cli, argc, argv);

    // Declared before the session, so it is destroyed after it: the folder is still there while
    // the session closes.
    std::optional<ScratchFolder> scratch;
    if (options.app.dataFolder.empty())
        options.app.dataFolder = scratch.emplace().path;
    // Done after parsing so that the order of the flags does not matter: `--newcomer --seed 7` and
    // `--seed 7 --newcomer` both give 7.
    if (plan.newcomer)
        plan.newcomer = options.app.seed;
    lookOptions.isInGame = options.from.has_value();
    // An `App` converts to whether it was parsed. Play, monkey and views therefore start the game,
    // while look does so only with `--from` or `--scene`.
    options.app.startsGame = !look || lookOptions.isInGame || lookOptions.scene;

    options.takesPictures = views.parsed();
    Session session(options);
    if (views) {
        Survey survey(session, options.app.seed);
        plan.survey = &survey;
        return Play(
            session, [&] { Pilot(session, plan).Fly(); }, &survey);
    }
    if (play)
        return Play(session, [&] { Pilot(session, plan).Fly(); });
    if (monkey)
        return Play(session, [&] { Monkey(session, options.app.seed).Play(frames); });
    Look(session, lookOptions);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The locals of the try block are gone by now, so a temporary folder has already been cleared
    // away.
    fmt::print(stderr, "tarnvault-pilot: {}\n", error.what());
    return EXIT_FAILURE;
}
