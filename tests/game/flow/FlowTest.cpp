/*
 * Launches the game on a generated course and records what happens as one list of short lines. The
 * course text is written to the assets before the launch, and the diary is attached as audio
 * device right after it. It hears sounds directly, gets map and replay events from the bus and
 * reads analytics from a journal file. Taking the diary empties it, which lets a test look at one
 * step at a time.
 */
#include "tests/game/flow/FlowTest.h"

#include "core/events/EventManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Application.h"
#include "game/flow/events/GameEvents.h"
#include "sdk/local/LocalServices.h"
#include "ui/BaseUI.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

/// The texts that follow a colon in a line of JSON, after its first key.
std::string ValuesOf(const std::string& record)
{
    std::string values;
    std::istringstream in(record);
    for (char previous = 0; in.peek() != EOF;) {
        if (in.peek() != '"') {
            in.get(previous);
            continue;
        }
        std::string text;
        in >> std::quoted(text);
        // {"event":"skip","id":"4"} becomes "event skip 4": the first text is kept because nothing
        // is there yet, skip and 4 because a colon stands right before them, and id is dropped as
        // it follows a comma. Bare numbers, and texts with a space after the colon, are passed
        // over.
        if (values.empty() || previous == ':')
            values += (values.empty() ? "" : " ") + text;
    }
    return values;
}

/// Merges the sounds, the bus and the analytics journal into one list.
class Diary final : public engine::Entity, public engine::AudioDevice {
public:
    // Starts at the present end of the journal, so records of an earlier run on the same folder
    // stay out.
    explicit Diary(const TemporaryFolder& data) : data(data), journalRead(data.Read(kJournal).size())
    {
        EventManager::Instance().AddListener<CheckPointCompleteEvent>({*this, &Diary::OnMap});
        EventManager::Instance().AddListener<ReplayEvent>({*this, &Diary::OnReplay});
    }

    Lines Take()
    {
        ReadJournal();
        return std::exchange(lines, {});
    }

    void Start(int, const engine::AudioClip& clip, bool) override { Note("sound " + clip.Name()); }
    void Adjust(int, engine::Audibility) override {}
    void Stop(int) override {}
    void Flush(bool) override {}

private:
    static constexpr const char* kJournal = "analytics.jsonl";

    void OnMap(const CheckPointCompleteEvent& e)
    {
        Note(fmt::format("map {} saved {}", e.checkpoint, engine::Settings().GetInt("c_p")));
    }

    void OnReplay(const ReplayEvent& e) { Note(fmt::format("replay {}", e.check_point)); }

    void Note(std::string line)
    {
        // Pulls in the records written so far before adding the line, which keeps the two sources
        // in the order of events.
        ReadJournal();
        lines.push_back(std::move(line));
    }

    void ReadJournal()
    {
        const std::string journal = data.Read(kJournal);
        // Takes what was added since the last read and moves the mark: with 120 characters read
        // and 180 there now, it takes the last 60.
        std::istringstream unread(journal.substr(std::exchange(journalRead, journal.size())));
        for (std::string record; std::getline(unread, record);)
            lines.push_back(ValuesOf(record));
    }

    // Held by reference, so the folder has to outlive the diary.
    const TemporaryFolder& data;
    std::size_t journalRead;
    Lines lines;
};

constexpr const char* kCourse = R"(
- {name: Ground, at: [0, -0.5, 100], size: [60, 1, 300], BoxCollider: {}}
- {template: KnobGate, at: [-20, 0, 0]}
- {name: Early, active: false}
- {name: Late, active: false}
- name: Zones
  MapController: {zones: [{zone: Early, start_point: 0, end_point: 2}, {zone: Late, start_point: 1, end_point: 99}]}
- {name: Room, include: course/test-room}
)";

MATCHER_P(InOrder, expected, "has, in order, " + testing::PrintToString(expected))
{
    auto next = arg.begin();
    for (const std::string& line : expected) {
        next = std::find(next, arg.end(), line);
        if (next == arg.end()) {
            *result_listener << "which lacks \"" << line << "\" at its place";
            return false;
        }
        // Steps past the match, so a line expected twice has to occur twice.
        ++next;
    }
    return true;
}

} // namespace

void FlowTest::LaunchOnCourse(const Save& save, const std::string& room)
{
    std::string course = kCourse;
    std::string list;
    for (int id = 0; id <= kLastCheckPoint; ++id) {
        // Doubled braces print single ones. For 1 this gives - {name: CheckPoint1, template:
        // WalledCheckPoint, at: [0, 0, 10], CheckPoint: {ID: 1}}.
        course += fmt::format(
            "- {{name: CheckPoint{0}, template: {1}, at: [0, 0, {2}], CheckPoint: {{ID: {0}}}}}\n", id,
            id == 1 ? "WalledCheckPoint" : "CheckPoint", PlaceOf(id).z);
        list += fmt::format("CheckPoint{}, ", id);
    }
    course += "- {name: Progress, CheckPointController: {listCheckPoint: [" + list + "]}}\n";
    assets.Write("course/course.yaml", course);
    assets.Write("course/test-room.yaml", room);
    Launch(save);
    app->Attach<engine::AudioDevice>(app->Make<Diary>(data));
}

void FlowTest::PlayCourse(const Save& save, const std::string& room)
{
    LaunchOnCourse(save, room);
    AwaitCourse();
    TakeDiary();
}

void FlowTest::Relaunch()
{
    // Ends the old run before the next one starts on the same folder.
    app.reset();
    PlayCourse();
}

Lines FlowTest::TakeDiary()
{
    return app->Get<Diary>().Take();
}

bool FlowTest::IsOpen(std::string_view screen)
{
    return Named<BaseUI>(screen).IsVisible();
}

sdk::ServiceProfile& FlowTest::Services()
{
    return engine::The<sdk::LocalServices>().Profile();
}

void FlowTest::AllowInterstitial()
{
    // The time is computed once and captured, so from here on the clock stands still, an hour
    // ahead.
    engine::Device().SetWallClock([later = engine::Device().Now() + std::chrono::hours(1)] { return later; });
}

testing::Matcher<const Lines&> HasInOrder(Lines lines)
{
    return InOrder(std::move(lines));
}
