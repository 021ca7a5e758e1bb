/*
 * Builds scenes from YAML text and drives the current engine frame by frame, so that time in a
 * test advances only through these calls.
 */
#include "tests/support/Scenery.h"

#include "engine/data/AssetLibrary.h"

#include <fmt/core.h>

#include <cmath>
#include <deque>

namespace {

/// Keeps the data of placed objects for as long as the engine lives.
struct PlacedData {
    // A deque, because adding at its end leaves references to the earlier lists valid.
    std::deque<engine::Node> lists;
};

} // namespace

engine::SceneObject& Place(const std::string& yaml)
{
    const auto& list = engine::The<PlacedData>().lists.emplace_back(engine::ParseYaml(yaml, "placed"));
    auto objects = engine::Assets().Build(list, true);
    // Taken before the list is moved into the scene; `at` throws if the YAML holds no object.
    engine::SceneObject& first = *objects.at(0);
    engine::Scenes().Add(std::move(objects));
    return first;
}

engine::SceneObject& Named(std::string_view path)
{
    const auto found = engine::Scenes().FindObject(path);
    if (!found)
        throw std::out_of_range(fmt::format("the scene has no object '{}'", path));
    return *found;
}

void RunFrames(int count, float frameTime)
{
    for (int i = 0; i < count; ++i)
        engine::Engine::Current().Frame(frameTime);
}

void RunFor(float seconds)
{
    // Rounds, since a quotient just below a whole number would otherwise lose a frame: 0.5 s gives
    // 30.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool RunUntil(const std::function<bool()>& done, float limit)
{
    // `done` is asked before each frame and once more after the last, so a condition that already
    // holds runs no frame.
    for (long frames = std::lround(limit / kFrame); !done(); --frames) {
        if (frames == 0)
            return false;
        RunFrames(1);
    }
    return true;
}

testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance)
{
    return testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
           << fmt::format("it is ({}, {}, {}) against ({}, {}, {})", actual.x, actual.y, actual.z, expected.x,
                          expected.y, expected.z);
}
