/*
 * Measures frames and names what happened in them. FrameLog::Add takes the times first, then asks
 * its FrameWatch what changed, writes a line and feeds two tallies: one of the frames' own work,
 * one of their full lengths. The watch overwrites what it knew at each look, so it must be asked
 * once per frame, and its scene and checkpoint are current only after that. A tally keeps every
 * length for the percentiles, but describes just the longest few.
 */
#include "app/FrameTimes.h"

#include "engine/Engine.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"
#include "game/flow/checkpoints/MapController.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/CanNotSkipPanel.h"
#include "game/flow/screens/CheckPointSkipUi.h"
#include "game/flow/screens/CheckPointUi.h"
#include "game/flow/screens/LoseUi.h"
#include "game/flow/screens/ReviveUi.h"
#include "game/flow/screens/SettingSoundUi.h"
#include "game/flow/screens/WifiUi.h"
#include "game/flow/screens/WinUi.h"
#include "game/flow/shop/ShopUi.h"
#include "game/player/Player.h"
#include "sdk/local/LocalServices.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

void Say(std::string& what, std::string_view word)
{
    if (!what.empty())
        what += ' ';
    what += word;
}

/// Keeps `known` in step with `now`, and says so when it changes.
template <class T>
void Compare(std::string& what, std::string_view name, T& known, T now)
{
    // The exchange stores the new value and compares the old one. Since the checkpoint and the
    // weapon start at -1, their first reading is told as well, such as `checkpoint=0`.
    if (std::exchange(known, now) != now)
        Say(what, fmt::format("{}={}", name, now));
}

} // namespace

std::string FrameWatch::Observe()
{
    std::string what;
    // No scene counts as -1, which is also the starting value, so nothing is said until there is
    // one.
    if (const int now = engine::Scenes().SceneIndex().value_or(-1); now != scene) {
        Say(what, fmt::format("scene={}", now));
        scene = now;
        map = engine::Scenes().Find<MapController>();
        // Nothing carries over from the old scene. A zone that is already on at the first look
        // counts as switched, while an empty `screens` marks that look as one where no screen
        // counts as opened.
        zones.clear();
        screens.clear();
    }
    if (GameManager::Instance())
        Compare(what, "checkpoint", checkPoint, Profile().checkPoint);
    ObserveCourse(what);

    if (const auto* services = engine::Engine::Current().Find<sdk::LocalServices>()) {
        const bool isUp = services->Ads().Card().IsUp();
        // The exchange runs only while the card is up, so the assignment below is what clears the
        // flag once it is gone and lets the next card be told.
        if (isUp && !std::exchange(isAdvertised, isUp))
            Say(what, "advertisement");
        isAdvertised = isUp;
    }
    if (const auto* stage = engine::Engine::Current().Find<engine::Stage>()) {
        // Going from 40 textures to 43 says `textures+3`. A drop is not told, but it lowers the
        // mark that later loads are measured from.
        if (stage->textures.size() > textures)
            Say(what, fmt::format("textures+{}", stage->textures.size() - textures));
        textures = stage->textures.size();
        // The first effects seen only set the mark. After that a rise of the record from 12 to 15
        // says `effects+3`, and reaching 15 again says nothing.
        if (stage->emitters.size() > mostEmitters && mostEmitters > 0)
            Say(what, fmt::format("effects+{}", stage->emitters.size() - mostEmitters));
        mostEmitters = std::max(mostEmitters, stage->emitters.size());
    }
    return what;
}

void FrameWatch::ObserveCourse(std::string& what)
{
    if (map) {
        // Entries added here start as off. The size must match before the loop, which indexes both
        // lists.
        zones.resize(map->zones.size());
        bool hasSwitched = false;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const bool isOn = map->zones[i].zone && map->zones[i].zone->IsSwitchedOn();
            // A change either way counts, and the word is said once however many zones changed.
            hasSwitched |= zones[i] != isOn;
            zones[i] = isOn;
        }
        if (hasSwitched)
            Say(what, "zone");
    }
    if (const engine::Ref<RfHolder> holder = RfHolder::Instance(); holder && holder->player) {
        if (GameManager::Instance())
            Compare(what, "weapon", weapon, Profile().weapon);
        // A count lower than at the last look reads as one shot, however far it fell. A higher one
        // only moves the mark.
        if (holder->player->bulletCount < bullets)
            Say(what, "shot");
        bullets = holder->player->bulletCount;
    }
    const engine::Ref<UIManager> ui = UIManager::Instance();
    if (!ui)
        return;
    // A screen is tied to its flag in `screens` by its position here, so the order must stay the
    // same from call to call. Null entries are allowed and count as hidden.
    const std::array<const BaseUI*, 9> shown{ui->LoseUi.Get(),
                                             ui->CheckPointUi.Get(),
                                             ui->ReviveUi.Get(),
                                             ui->SettingSoundUi.Get(),
                                             ui->CheckPointSkipUi.Get(),
                                             ui->CanNotSkipPanel.Get(),
                                             ui->ShopUi.Get(),
                                             ui->WinUi.Get(),
                                             ui->WifiUi.Get()};
    // A new scene's screens hide themselves in its first frames, which is no opening.
    const bool isNew = screens.empty();
    screens.resize(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool isVisible = shown[i] && shown[i]->IsVisible();
        if (isVisible && !screens[i] && !isNew)
            Say(what, fmt::format("screen={}", shown[i]->Object().Name()));
        screens[i] = isVisible;
    }
}

// `worst` is sorted longest first and holds at most kWorstKept frames, so its last entry is the
// one to beat. When full, a frame that only equals that entry is left out and the earlier one
// stays.
void FrameTally::Add(float milliseconds, const FrameWatch& watch, std::string what)
{
    const int index = Count();
    lengths.push_back(milliseconds);
    if (worst.size() == kWorstKept && worst.back().milliseconds >= milliseconds)
        return;
    if (worst.size() == kWorstKept)
        worst.pop_back();
    // Finds the first entry shorter than this frame, so equals keep their order: 20 ms goes into
    // 30, 20, 10 just before the 10. The search must follow the removal above, which would
    // invalidate the place.
    const auto place = std::ranges::upper_bound(worst, milliseconds, std::greater{}, &Frame::milliseconds);
    worst.insert(place, {index, milliseconds, watch.Scene(), watch.CheckPoint(), std::move(what)});
}

float FrameTally::Percentile(int percent) const
{
    // Without this, the size minus one would wrap around to a huge index.
    if (lengths.empty())
        return 0;
    // nth_element reorders what it works on, so it gets a copy and `lengths` stays in frame order.
    std::vector<float> sorted = lengths;
    // The rank is rounded down: with 200 frames, 99 percent gives 199 * 99 / 100 = 197, the third
    // longest. `percent` must lie between 0 and 100.
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) * percent / 100);
    std::ranges::nth_element(sorted, at);
    return *at;
}

// The first frame has no frame before it, so its length counts from the opening of the log.
FrameLog::FrameLog(const std::string& path) : lastEnd(Clock::now())
{
    // An existing file is emptied.
    file.reset(std::fopen(path.c_str(), "w"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

FrameLog::~FrameLog()
{
    fmt::print("{}", Summary());
}

void FrameLog::Add(Clock::time_point start, Clock::duration slept)
{
    using Milliseconds = std::chrono::duration<float, std::milli>;
    // Taken before observing and writing, so that their cost stays out of this frame's work. It
    // does fall within the next frame's length, which runs from end to end.
    const Clock::time_point end = Clock::now();
    // A frame that began at 100 ms, slept for 10 and ended at 116 did 6 ms of work.
    const float work = Milliseconds(end - start - slept).count();
    const float length = Milliseconds(end - std::exchange(lastEnd, end)).count();
    // Must come before the scene and checkpoint are read below, or they would be those of the
    // frame before.
    std::string what = watch.Observe();
    const std::chrono::duration<double> clock = std::chrono::system_clock::now().time_since_epoch();
    fmt::print(file.get(), "{} {} {:.3f} {:.3f} {:.3f}{}{}\n", watch.Scene(), watch.CheckPoint(), work,
               length, clock.count(), what.empty() ? "" : " ", what);
    // The summary lists the worst frames by length only, so the work tally gets no description.
    // The text is moved into the other tally, which therefore comes last.
    works.Add(work, watch, {});
    lengths.Add(length, watch, std::move(what));
}

// With no frames the figures are all 0 and no worst frames follow. Frame numbers count from 0.
std::string FrameLog::Summary() const
{
    std::string summary = fmt::format(
        "{} frames: median {:.1f} ms, p99 {:.1f} ms; their work: median {:.1f} ms, p99 {:.1f} ms\n",
        lengths.Count(), lengths.Percentile(50), lengths.Percentile(99), works.Percentile(50),
        works.Percentile(99));
    for (const FrameTally::Frame& frame : lengths.Worst())
        summary += fmt::format("  frame {}: {:.1f} ms, scene {}, checkpoint {}{}{}\n", frame.index,
                               frame.milliseconds, frame.scene, frame.checkPoint,
                               frame.what.empty() ? "" : ": ", frame.what);
    return summary;
}
