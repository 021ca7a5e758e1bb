#pragma once

#include "engine/scene/Ref.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

class MapController;

/// Tells what happened in a frame that might have made it long, by comparing what the game shows after it
/// with what it showed after the frame before: a scene loaded, a checkpoint reached, a zone switched, a
/// weapon taken, a shot, a screen or an advertisement opened, textures loaded, more effects at once than
/// ever before. It only reads, so play goes the same with it and without it.
class FrameWatch {
public:
    /// What changed since the last call, in words apart such as `checkpoint=1 screen=CheckPointUi`; empty
    /// when none of these did.
    std::string Observe();

    int Scene() const { return scene; }
    int CheckPoint() const { return checkPoint; }

private:
    void ObserveCourse(std::string& what);

    int scene = -1;
    int checkPoint = -1;
    int weapon = -1;
    int bullets = 0;
    engine::Ref<MapController> map;
    std::vector<bool> zones;
    std::vector<bool> screens;
    bool isAdvertised = false;
    std::size_t textures = 0;
    std::size_t mostEmitters = 0;
};

/// The lengths of frames in milliseconds, with the longest few and what happened in them.
class FrameTally {
public:
    static constexpr std::size_t kWorstKept = 5;

    struct Frame {
        int index = 0;
        float milliseconds = 0;
        int scene = 0;
        int checkPoint = 0;
        std::string what;
    };

    void Add(float milliseconds, const FrameWatch& watch, std::string what);

    /// As the pilot has always counted: the frame at `percent` of the way from the shortest to the longest.
    float Percentile(int percent) const;

    /// Longest first.
    std::span<const Frame> Worst() const { return worst; }

    int Count() const { return static_cast<int>(lengths.size()); }

private:
    std::vector<float> lengths;
    std::vector<Frame> worst;
};

/// For the window: writes a line for each frame to a file and sums them up when it ends. A line holds the
/// scene, the checkpoint, the milliseconds that the frame's own work took, the milliseconds since the
/// frame before was shown (which the sleep to hold the rate is part of), the clock in seconds, and what
/// happened in it.
class FrameLog {
public:
    /// Throws if `path` cannot be written.
    explicit FrameLog(const std::string& path);

    /// Prints the sum-up to the standard output.
    ~FrameLog();

    using Clock = std::chrono::steady_clock;

    /// After a frame whose work began at `start`, and which slept for `slept` to hold the rate.
    void Add(Clock::time_point start, Clock::duration slept);

    /// The sum-up: frames, median, p99 and the worst frames with what happened in them.
    std::string Summary() const;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
    FrameWatch watch;
    FrameTally lengths;
    FrameTally works;
    Clock::time_point lastEnd;
};
