#pragma once

/// How the application was started. The app fills in `engine::The<LaunchOptions>()` before the first scene.
struct LaunchOptions {
    bool debug = false; ///< Shows the debug console and the checkpoint panel.
};
