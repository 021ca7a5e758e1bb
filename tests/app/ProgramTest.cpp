// The built programs, as a person or the system meets them.
#include "tests/app/Program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Counts overlapping matches too, as the search resumes one character on: "aa" occurs twice in
// "aaa".
int CountOf(std::string_view part, std::string_view text)
{
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Each test gets a fixture of its own, and with it an empty data folder.
class Programs : public testing::Test {
protected:
    /// None while there is no save. A broken save throws.
    std::optional<int> SavedCheckPoint() const
    {
        if (!fs::exists(data.Path() + "/settings.json"))
            return {};
        const auto save = nlohmann::json::parse(data.Read("settings.json"));
        // A whole save without the key also counts as no checkpoint.
        return save.contains("c_p") ? std::optional<int>(save["c_p"]) : std::nullopt;
    }

    TemporaryFolder data;
};

TEST_F(Programs, TheCommandLineIsAnsweredWithNoDisplay)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string says;
    };
    // The fault is on the second line here and on the first in the other file, and the messages
    // must give those line numbers.
    const std::string badProfile = data.Write("phone.yaml", "platform: Android\nreachability: Pigeon\n");
    const std::string badService = data.Write("services.yaml", "services: {fetch: [Success]}\n");
    const Case cases[]{
        {{"--help"}, 0, "--data-dir"},
        {{"--version"}, 0, "Tarnvault 1."},
        {{}, 1, "cannot open a display"},
        {{"--frobnicate"}, 1, "--frobnicate"},
        {{"--size", "1280"}, 1, "WIDTHxHEIGHT"},
        {{"--size", "-5x99999999999"}, 1, "WIDTHxHEIGHT"},
        {{"--assets", "/nowhere"}, 1, "/nowhere"},
        {{"--assets", data.Path()}, 1, "device.yaml: there is no such file"},
        {{"--device", "/nowhere.yaml"}, 1, "/nowhere.yaml"},
        {{"--device", badProfile}, 1, badProfile + ":2:"},
        {{"--device", badService}, 1, badService + ":1:"},
    };
    for (const auto& [arguments, status, says] : cases) {
        // Run without a display, so the other answers must not depend on one. Only the case
        // without arguments expects the complaint about the display.
        Program game("tarnvault", arguments, false);
        EXPECT_EQ(game.Status(), status) << says;
        EXPECT_THAT(game.Output(), HasSubstr(says));
    }
}

TEST_F(Programs, ADamagedAssetEndsTheGameWithItsName)
{
    const TemporaryFolder assets;
    // A full copy, so that the file broken next is the only thing wrong with the folder.
    fs::copy(ShippedAssets(), assets.Path(), fs::copy_options::recursive);
    // Breaks off in the middle of a key, on the first line.
    const std::string file = assets.Write("scenes/loading.yaml", "- {name: Title, Canvas: {sortingOr");

    Program game("tarnvault", {"--assets", assets.Path(), "--size", "320x180"});
    EXPECT_EQ(game.Status(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(file + ":1:"));
}

TEST_F(Programs, ASignalToStopSavesAndQuits)
{
    // An advertisement would take the focus, and that saves too.
    const std::string device = data.Write("phone.yaml", "services: {ads: {AppOpen: {outcome: NoFill}}}");
    for (const int signal : {SIGTERM, SIGINT}) {
        // Leftovers of the first round would spoil the second: the old save would pass the final
        // check, and the old analytics would end the wait at once.
        fs::remove(data.Path() + "/settings.json");
        fs::remove(data.Path() + "/analytics.jsonl");
        Program game("tarnvault", {"--data-dir", data.Path(), "--device", device, "--size", "320x180"});
        // The first analytics show that the game is up before the signal is sent.
        ASSERT_TRUE(game.RunsUntil([&] { return !data.Read("analytics.jsonl").empty(); })) << game.Output();
        game.Signal(signal);
        // A game that simply died of the signal would give -15 or -2 here.
        EXPECT_EQ(game.Status(), 0) << game.Output();
        // Having no save gives none, which differs from 0, so this also proves that a save was
        // written.
        EXPECT_EQ(SavedCheckPoint(), 0);
    }
}

// The pilot's clock runs so fast that a save is under way nearly all the time.
TEST_F(Programs, KilledAtAnyMomentTheGameGoesOnFromAWholeSave)
{
    constexpr int kKills = 4;
    int reached = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        Program pilot("tarnvault-pilot", {"play", "--data-dir", data.Path()});
        // None compares less than any number, so the wait goes on while there is no save. Each
        // poll also parses the save, and a broken one would throw.
        ASSERT_TRUE(pilot.RunsUntil([&] { return SavedCheckPoint() > reached; })) << pilot.Output();
        reached = *SavedCheckPoint();
        // Even rounds kill at once. Odd rounds first wait for the temporary file, to strike while
        // a save is being written.
        pilot.RunsUntil([&] { return kill % 2 == 0 || fs::exists(data.Path() + "/settings.json.tmp"); });
        pilot.Signal(SIGKILL);
        // Waits until the process is gone, so that the save can no longer change.
        pilot.Status();

        // The pilot may have saved again between the last look and the kill, so the checkpoint may
        // be higher but not lower.
        ASSERT_GE(SavedCheckPoint(), reached);
        reached = *SavedCheckPoint();
    }
    EXPECT_FALSE(fs::exists(data.Path() + "/settings.json.damaged"));
}

// Permissions would not stop the superuser, but these two places refuse everybody.
TEST_F(Programs, AFullOrReadOnlyDataFolderIsLoggedOnceAndPlayGoesOn)
{
    data.Write("settings.json", R"({"c_p": 1})");
    // Opening /dev/full works, but every write to it fails for want of space. The save fails at
    // its temporary file, before it can touch the good one.
    for (const char* name : {"/settings.json.tmp", "/analytics.jsonl"})
        fs::create_symlink("/dev/full", data.Path() + name);

    // The first folder fails on writing, and the second, in the proc file system, on creating a
    // file.
    for (const std::string& folder : {data.Path(), std::string("/proc/self")}) {
        Program pilot("tarnvault-pilot", {"play", "--data-dir", folder, "--to", "2"});
        EXPECT_EQ(pilot.Status(), 0) << pilot.Output();
        // Playing on tries to save more than once, but the log must not repeat itself.
        EXPECT_EQ(CountOf("Cannot save " + folder, pilot.Output()), 1) << pilot.Output();
        EXPECT_EQ(CountOf("Cannot write " + folder, pilot.Output()), 1) << pilot.Output();
    }
    // The pilot played on to checkpoint 2, yet the save from before is still whole.
    EXPECT_EQ(SavedCheckPoint(), 1);
}

TEST_F(Programs, TheGameWritesTheLengthOfEachFrameAndSumsThemUpAsItQuits)
{
    const std::string device = data.Write("phone.yaml", "services: {ads: {AppOpen: {outcome: NoFill}}}");
    const std::string times = data.Path() + "/times";
    Program game("tarnvault", {"--data-dir", data.Path(), "--device", device, "--size", "320x180",
                               "--frame-times", times});
    // Waits for the second scene, so the file covers a change of scene as well.
    ASSERT_TRUE(game.RunsUntil([&] { return data.Read("times").find(" scene=1") != std::string::npos; }))
        << game.Output();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Status(), 0) << game.Output();

    struct Line {
        float length;
        std::string what;
    };
    std::vector<Line> file;
    std::istringstream lines(data.Read("times"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int scene = -1;
        int checkPoint = -1;
        float work = -1;
        float length = -1;
        double clock = 0;
        // Five numbers lead each line, and whatever follows them is the note on what happened. The
        // clock is read only to get past it.
        ASSERT_TRUE(fields >> scene >> checkPoint >> work >> length >> clock) << line;
        EXPECT_GE(length, 0) << line;
        std::string what;
        // Skips the blank before the note, then takes the rest of the line with its spaces.
        std::getline(fields >> std::ws, what);
        file.push_back({length, what});
    }
    ASSERT_FALSE(file.empty());
    EXPECT_THAT(file.front().what, HasSubstr("scene=0 checkpoint=0"));
    EXPECT_TRUE(std::ranges::any_of(file, [](const Line& line) { return line.what.starts_with("scene=1"); }));

    // The summary names the longest frames, longest first, with what happened in each; on a busy
    // machine the scene's switch need not be one of them.
    const std::string output = game.Output();
    // The summary must count exactly as many frames as the file has lines.
    EXPECT_THAT(output, HasSubstr(fmt::format("\n{} frames: median ", file.size())));
    std::istringstream summary(output.substr(output.find(" frames: median ")));
    std::vector<int> named;
    for (std::string line; std::getline(summary, line);) {
        int index = -1;
        float length = 0;
        // Only lines that name a frame yield both numbers, so the heading and others are passed
        // over.
        if (std::sscanf(line.c_str(), "  frame %d: %f ms", &index, &length) != 2)
            continue;
        // Stops the test before an index beyond the file is used.
        ASSERT_LT(index, static_cast<int>(file.size())) << line;
        const Line& known = file[static_cast<std::size_t>(index)];
        // The tolerance fits a figure printed to one decimal, which is off by up to 0.05: 16.64
        // may read 16.6.
        EXPECT_NEAR(length, known.length, 0.051) << line;
        EXPECT_TRUE(line.ends_with(known.what)) << line << " / " << known.what;
        if (!named.empty()) {
            // Compares the lengths in the file, not the rounded ones, with those of the frame
            // named before.
            EXPECT_GE(file[static_cast<std::size_t>(named.back())].length, known.length) << line;
        }
        named.push_back(index);
    }
    ASSERT_EQ(named.size(), 5) << output;
    const float shortestNamed = file[static_cast<std::size_t>(named.back())].length;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (std::ranges::find(named, static_cast<int>(i)) == named.end()) {
            // An equal length is allowed, since a tie for the last place leaves one frame out.
            EXPECT_LE(file[i].length, shortestNamed) << "frame " << i;
        }
    }
}

// The pilot says what happened in a frame: the scene, a checkpoint reached and its screen.
TEST_F(Programs, ThePilotNamesWhatHappenedInTheLongestFrames)
{
    Program pilot("tarnvault-pilot",
                  {"play", "--data-dir", data.Path(), "--to", "1", "--times", data.Path() + "/times"});
    ASSERT_EQ(pilot.Status(), 0) << pilot.Output();
    const std::string output = pilot.Output();
    // The report is taken from its last occurrence to the end of the output, so nothing but blanks
    // may follow it.
    const auto report = nlohmann::json::parse(output.substr(output.rfind("{\"won\"")));
    const auto& worst = report["sim_ms"]["worst"];
    ASSERT_EQ(worst.size(), 5);
    for (std::size_t i = 1; i < worst.size(); ++i)
        EXPECT_GE(worst[i - 1]["ms"], worst[i]["ms"]);
    // The very first frame must be among the five longest, and its note must begin with the first
    // scene.
    EXPECT_TRUE(std::ranges::any_of(worst, [](const auto& frame) {
        return frame["what"].template get<std::string>().starts_with("scene=0") && frame["frame"] == 0;
    })) << worst;
    // The times file has to show the change of scene, and then the checkpoint together with its
    // screen.
    EXPECT_THAT(data.Read("times"), HasSubstr(" scene=1 "));
    EXPECT_THAT(data.Read("times"), HasSubstr(" checkpoint=1 screen=CheckPointUi"));
}

} // namespace
