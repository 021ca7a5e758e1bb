#pragma once

#include "app/App.h"
#include "app/FrameTimes.h"
#include "engine/device/Log.h"
#include "engine/graphics/Image.h"

#include <cstdio>
#include <optional>

namespace host {
class Display;
}

struct SessionOptions {
    AppOptions app;
    std::optional<int> from;   ///< Starts from a save at this checkpoint.
    std::optional<int> weapon; ///< The weapon in that save.
    bool drawsEveryFrame = false;
    bool takesPictures = false; ///< Draws when asked, even with no folder for pictures.
    std::string shotFolder;     ///< Empty for no pictures.
    int width = 1280;
    int height = 720;
    bool keepsTimes = true; ///< The time of each frame, which takes a little memory.
    std::string timesFile;  ///< Gets a line of figures for each frame; empty for none.
};

/// One launch of the app on a simulated clock, with the measurements of it.
class Session {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Session(const SessionOptions& options);

    void Frame(float seconds = kFrameTime);

    /// Runs the loading or the restart scene to its end, closing any advertisement.
    void AwaitCourse();

    /// Saves `<name>.png` in the folder for pictures, if there is one.
    void Photograph(const std::string& name);

    /// Draws things as they stand. Throws unless the session takes pictures.
    engine::Image Picture();

    bool KeepsPictures() const { return !options.shotFolder.empty(); }
    const std::string& PictureFolder() const { return options.shotFolder; }

    /// The measurements as one line of JSON.
    std::string Report() const;

    /// Adds a figure to the report, or changes it: a number, or any JSON value written out.
    void Note(const std::string& name, int value) { Note(name, std::to_string(value)); }
    void Note(const std::string& name, std::string json);

    App& TheApp() { return app; }
    int FrameCount() const { return frameCount; }
    int Deaths() const { return deaths; }
    int RewardedAdsWatched() const;
    const std::vector<std::string>& Errors() const { return errors; }
    int ErrorCount() const { return static_cast<int>(errors.size()); }
    bool HasWon() const { return hasWon; }
    void ForgetWin() { hasWon = false; }
    std::uint64_t StateHash() const { return stateHash; }

private:
    void WriteTimes(float simulationTime, float drawingTime, const std::string& what);
    void Observe();
    void Mix(float value);

    SessionOptions options;
    std::vector<std::string> errors;
    engine::LogRedirect log;
    App app;
    host::Display* display = nullptr;

    FrameWatch watch;
    FrameTally simulationTimes;
    FrameTally frameTimes;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> timesFile{nullptr, std::fclose};
    std::vector<std::pair<std::string, std::string>> notes; ///< Names and JSON values, in order.
    std::uint64_t stateHash = 0xcbf29ce484222325;
    int frameCount = 0;
    int deaths = 0;
    bool wasDead = false;
    bool hasWon = false;
};
