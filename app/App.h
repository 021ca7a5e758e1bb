#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <string>

struct AppOptions {
    std::vector<std::string> assetFolders; ///< The earlier lie over the later.
    std::string dataFolder;                ///< Holds the settings and the analytics records.
    std::string deviceFile;                ///< Empty for the assets' own `device.yaml`.
    std::uint64_t seed = 0;
    bool debug = false;
    bool startsGame = true; ///< False leaves the scene empty.
};

/// The whole game on an engine of its own, with the local services and no window or sound yet. Its
/// first frame loads the first scene. Throws `engine::DataError` on bad data.
class App : public engine::Engine {
public:
    explicit App(const AppOptions& options);
    ~App() { Quit(); }
};

/// The assets that belong to this program, installed or in the source tree.
std::string DefaultAssetFolder();
