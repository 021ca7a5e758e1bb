/*
 * Checks that integer settings reach a JSON file through a writing thread and come back at the
 * next launch, whatever is wrong with the file or the disk; a last test covers opening web
 * addresses. Open() makes a store over settings.json in a temporary folder, and opening again
 * stands for a new launch. Tests change values through Settings(), then either watch the disk or
 * call FlushAndWait before they read the file.
 */
#include "engine/device/Application.h"
#include "engine/device/SettingsStore.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

/// Declared ahead of the engine, whose store writes once more when it ends.
struct DataFolder {
    TemporaryFolder data;
};

// Bases are built in the order written and destroyed in reverse, so DataFolder has to stay first.
class SavedSettings : protected DataFolder, public EngineTest {
protected:
    SettingsStore& Open() { return theEngine.Make<SettingsStore>(theEngine, data.Path() + "/settings.json"); }

    /// Waits for the writing thread, without a frame and without a flush.
    bool DiskComesToHold(const std::string& text) const
    {
        // Gives up after 10000 tries of at least a millisecond each, roughly ten seconds or more.
        for (int tries = 0; tries < 10000; ++tries) {
            if (data.Read("settings.json").find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

struct Saver final : Behaviour {
    void OnFocusChanged(bool) override { Settings().SetInt("blur", 1); }
    void OnQuit() override { Settings().SetInt("quit", -2); }
};

TEST_F(SavedSettings, WhatTheHooksSaveIsThereAtTheNextLaunch)
{
    Open();
    Scenes().Create("Saver").Add<Saver>();
    // No frame and no flush follows, so the loss of focus itself has to start the write.
    theEngine.SetFocus(false);
    EXPECT_TRUE(DiskComesToHold("blur"));
    theEngine.Quit();

    const SettingsStore& next = Open();
    EXPECT_EQ(next.GetInt("blur"), 1);
    EXPECT_EQ(next.GetInt("quit"), -2);
    EXPECT_EQ(next.GetInt("absent", 5), 5);
}

TEST_F(SavedSettings, AValueThatKeepsChangingReachesTheDiskWithinASecondUnasked)
{
    Open();
    Time().SetScale(0);
    // At sixty frames a second this stays just short of one second, and with the scale at 0 only
    // real time passes. The key alone is looked for, as the value on disk may be an earlier one.
    for (int frame = 0; frame < 59; ++frame) {
        Settings().SetInt("count", frame);
        RunFrames(1);
    }
    EXPECT_TRUE(DiskComesToHold("count"));
}

TEST_F(SavedSettings, SavingAKnownKeyAllocatesNothing)
{
    // The first save may allocate for the new key and the buffers; only the second is measured.
    Open().SetInt("timeSecond", 1);
    Settings().Flush();
    const auto before = AllocationCount();
    Settings().SetInt("timeSecond", 2);
    Settings().Flush();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(SavedSettings, ABadEntryCostsOnlyItself)
{
    // The good value is the lowest int, and big is one above the highest. Each of the six others
    // is dropped with a warning of its own.
    data.Write("settings.json", R"({"good": -2147483648, "big": 2147483648, "huge": 18446744073709551615,
                                    "half": 1.5, "text": "3", "list": [1], "flag": true})");
    EXPECT_EQ(Open().GetInt("good"), -2147483648);
    for (const char* key : {"big", "huge", "half", "text", "list", "flag"})
        EXPECT_FALSE(Settings().Has(key)) << key;
    EXPECT_THAT(log.TakeWarnings(), SizeIs(6));
}

TEST_F(SavedSettings, EachDamagedFileIsSetAsideWhole)
{
    // Cut short, valid JSON but no object, not text, and nested very deeply. The third needs its
    // length given because it holds a null byte. All share one folder, so the suffix counts up.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"c_p": 4)", "damaged"},
        {"[1]", "damaged-2"},
        {std::string("\xff\0\xfe", 3), "damaged-3"},
        {std::string(200000, '['), "damaged-4"},
    };
    for (const auto& [bytes, suffix] : cases) {
        data.Write("settings.json", bytes);
        EXPECT_FALSE(Open().Has("c_p"));
        // Writes a new settings file, which must leave the one set aside untouched.
        Settings().SetInt("c_p", 1);
        Settings().FlushAndWait();
        // Compared inside EXPECT_TRUE so that a mismatch does not print 200000 brackets.
        EXPECT_TRUE(data.Read("settings.json." + suffix) == bytes) << suffix;
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("set aside")));
    }
}

TEST_F(SavedSettings, FailedWritesAreLoggedOnceLeaveTheOldFileAndAreMadeUp)
{
    const std::string old = R"({"c_p": 4})";
    const auto obstacle = data.Write("settings.json", old) + ".tmp";
    // A directory where the store wants its temporary file makes every write fail.
    std::filesystem::create_directory(obstacle);
    Open();
    for (const int value : {5, 6}) {
        Settings().SetInt("c_p", value);
        Settings().FlushAndWait();
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(data.Read("settings.json"), old);

    std::filesystem::remove(obstacle);
    // No value is set again: the 6 that failed to reach the disk must still be waiting.
    Settings().FlushAndWait();
    EXPECT_EQ(Open().GetInt("c_p"), 6);
}

using DeviceServices = EngineTest;

TEST_F(DeviceServices, OnlyWebAddressesReachTheBrowserAndOnlyIfTheProfileAllows)
{
    std::vector<std::string> opened;
    const auto open = [&](const std::string& profile, const std::string& url) {
        Application application(DeviceProfile::Load(profile));
        application.SetBrowser([&](const std::string& address) { opened.push_back(address); });
        application.OpenUrl(url);
    };
    const std::string allowing = assets.Write("allowing.yaml", "opensBrowser: true");
    // The shipped profile does not allow a browser. The address is dropped without an error, as
    // the single one expected below belongs to the file address.
    open(ShippedAssets() + "/device.yaml", "https://a.example");
    open(allowing, "file:///etc/passwd");
    open(allowing, "https://b.example");

    EXPECT_THAT(opened, ElementsAre("https://b.example"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Not a web address")));
}

} // namespace
