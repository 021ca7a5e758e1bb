/*
 * Queues what devices report and applies it in one go in the engine's input phase. The public
 * reporting calls only append to `reports`; TakeReports plays them back in order through the Apply
 * overloads, which update contacts and held keys and note the changes. The sorted touch list is
 * then rebuilt from the contacts, so what a frame reads holds still until the next input phase.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Input::Input(Engine& engine)
{
    engine.On(Phase::Input, [this] { TakeReports(); });
    engine.On(Phase::FocusLost, [this] { ReleaseAll(); });
}

void Input::PressFinger(Finger finger, Vec2 position)
{
    reports.emplace_back(FingerReport{TouchChange::Kind::Down, finger, position});
}

void Input::MoveFinger(Finger finger, Vec2 position)
{
    reports.emplace_back(FingerReport{TouchChange::Kind::Move, finger, position});
}

void Input::LiftFinger(Finger finger)
{
    // A lift brings no position; the Up change carries the last one known for the finger.
    reports.emplace_back(FingerReport{TouchChange::Kind::Up, finger, {}});
}

void Input::SetKey(Key key, bool isDown)
{
    reports.emplace_back(KeyReport{key, isDown});
}

void Input::ReleaseAll()
{
    reports.emplace_back(ReleaseReport{});
}

std::optional<Vec2> Input::TouchPosition(int id) const
{
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    return touch == touches.end() ? std::nullopt : std::optional(touch->position);
}

Vec2 Input::KeyDirection() const
{
    const auto held = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    const Vec2 sum{held(Key::D, Key::Right) - held(Key::A, Key::Left),
                   held(Key::W, Key::Up) - held(Key::S, Key::Down)};
    // Opposite keys cancel out, and a zero sum must not be normalized. D with W gives about (0.71,
    // 0.71), so diagonals are no faster.
    return sum == Vec2(0) ? sum : glm::normalize(sum);
}

void Input::TakeReports()
{
    // Changes and presses last for one frame, so they go before the new reports are played.
    changes.clear();
    pressedKeys.reset();
    for (const auto& report : reports)
        std::visit([this](const auto& each) { Apply(each); }, report);
    reports.clear();

    touches.clear();
    for (const Contact& contact : contacts)
        touches.push_back(contact.touch);
    // Sorting this copy leaves `contacts` in order of age, which the mouse position relies on.
    std::ranges::sort(touches, {}, &Touch::id);
}

void Input::Apply(const FingerReport& report)
{
    using enum TouchChange::Kind;
    const auto contact = std::ranges::find(contacts, report.finger, &Contact::finger);
    const bool isDown = contact != contacts.end();

    // Reports that don't fit are dropped: a second Down for the same finger, or a Move or Up for
    // one that isn't down. After a release, a finger must be pressed anew to count.
    if (report.kind == Down && !isDown) {
        contacts.push_back({report.finger, {LowestFreeId(), report.position}});
        changes.push_back({Down, contacts.back().touch});
    } else if (report.kind == Move && isDown) {
        contact->touch.position = report.position;
        changes.push_back({Move, contact->touch});
    } else if (report.kind == Up && isDown) {
        changes.push_back({Up, contact->touch});
        contacts.erase(contact);
    }

    // When the newer of two fingers lifts, the position goes back to the older one.
    if (!contacts.empty())
        mousePosition = contacts.back().touch.position;
}

void Input::Apply(const KeyReport& report)
{
    const auto index = static_cast<std::size_t>(report.key);
    // A repeated down report for a held key is no new press. A key that goes down and up in one
    // batch still counts as pressed, though not as held.
    if (report.isDown && !heldKeys[index])
        pressedKeys.set(index);
    heldKeys[index] = report.isDown;
}

void Input::Apply(const ReleaseReport&)
{
    for (const Contact& contact : contacts)
        changes.push_back({TouchChange::Kind::Cancel, contact.touch});
    contacts.clear();
    heldKeys.reset();
}

int Input::LowestFreeId() const
{
    // With 0 and 2 in use, this gives 1.
    int id = 0;
    while (std::ranges::any_of(contacts, [id](const Contact& contact) { return contact.touch.id == id; }))
        ++id;
    return id;
}

} // namespace engine
