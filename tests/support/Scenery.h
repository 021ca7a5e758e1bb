#pragma once

#include "engine/Engine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>

// Ways to set a small scene up in the running engine and to let time pass in it.

inline constexpr float kFrame = 1.0f / 60;

/// Adds a YAML list of objects to the scene, as a scene file would, and returns the first.
engine::SceneObject& Place(const std::string& yaml);

/// The object of the scene with that name or path. Throws when there is none.
engine::SceneObject& Named(std::string_view path);

/// That object's component of class `T`.
template <class T>
T& Named(std::string_view path)
{
    return *Named(path).Find<T>();
}

void RunFrames(int count, float frameTime = kFrame);

/// Runs frames for `seconds` of real time.
void RunFor(float seconds);

/// Runs frames until `done`; false if that takes more than `limit` seconds of real time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, float limit = 10);

/// Whether two points lie within `tolerance` of each other, for `EXPECT_TRUE`.
testing::AssertionResult IsNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);
