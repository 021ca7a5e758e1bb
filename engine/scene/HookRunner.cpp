/*
 * Calls the frame hooks from three sorted lists, one for each hook. A newly enabled behaviour
 * first waits for `RunFirstFrames`, which marks it and joins it to the lists; after that `Join`
 * lists it directly. Newcomers gather in `joining` and are merged only as `Run` begins, so a hook
 * may enable others while the members are being walked.
 */
#include "engine/scene/HookRunner.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

void HookRunner::Join(Behaviour& behaviour)
{
    if (!behaviour.hadFirstFrame) {
        awaitingFirstFrame.emplace_back(behaviour);
        return;
    }
    for (List* list : {&physicsStep, &frame, &lateFrame}) {
        // Picks hooks that are wanted but not yet listed: with 7 wanted and 2 listed, bits 1 and 4
        // join. A behaviour switched off and on between two runs is thus not listed twice.
        if (behaviour.wantedHooks & ~behaviour.listedHooks & list->bit) {
            behaviour.listedHooks |= list->bit;
            list->joining.emplace_back(behaviour);
        }
    }
}

void HookRunner::RunFirstFrames()
{
    // A first-frame hook may activate further objects, whose own hooks then run in the next round.
    while (!awaitingFirstFrame.empty()) {
        // Swapped out because the hooks below may append to `awaitingFirstFrame` during the loop.
        starting.swap(awaitingFirstFrame);
        std::sort(starting.begin(), starting.end());
        for (const auto& turn : starting) {
            Behaviour* behaviour = turn.component.Get();
            // The flag is set last, so a behaviour that is not running keeps its first frame for
            // later, while a second entry for the same one is skipped.
            if (!behaviour || !behaviour->IsRunning() || std::exchange(behaviour->hadFirstFrame, true))
                continue;
            Join(*behaviour);
            Guarded(behaviour, [&] { behaviour->OnFirstFrame(); });
        }
        starting.clear();
    }
}

void HookRunner::Run(List& list)
{
    for (const auto& turn : list.joining)
        list.members.insert(std::upper_bound(list.members.begin(), list.members.end(), turn), turn);
    list.joining.clear();

    // Those that stay are moved forward over those that drop out, which keeps their order. The
    // write position never passes the one being read.
    auto kept = list.members.begin();
    for (const auto& turn : list.members) {
        Behaviour* behaviour = turn.component.Get();
        if (!behaviour)
            continue;
        if (behaviour->IsRunning() && (behaviour->wantedHooks & list.bit)) {
            *kept++ = turn;
            Guarded(behaviour, [&] { (behaviour->*list.hook)(); });
        } else {
            // Clearing the bit lets `Join` list the behaviour again once it is re-enabled,
            // provided it still wants the hook.
            behaviour->listedHooks &= ~list.bit;
        }
    }
    list.members.erase(kept, list.members.end());
}

void HookRunner::RunOnAll(const std::function<void(Behaviour&)>& hook)
{
    // The hooks run from a sorted copy, and each entry is checked just before its turn, since an
    // earlier hook may have destroyed or stopped it.
    Turns turns;
    for (const auto& behaviour : Scenes().FindAll<Behaviour>())
        turns.emplace_back(*behaviour);
    std::sort(turns.begin(), turns.end());
    for (const auto& turn : turns)
        if (Behaviour* behaviour = turn.component.Get(); behaviour && behaviour->IsRunning())
            Guarded(behaviour, [&] { hook(*behaviour); });
}

} // namespace engine
