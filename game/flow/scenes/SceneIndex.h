#pragma once

// Places in the list of scenes in project.yaml.
inline constexpr int kLoadingScene = 0;
inline constexpr int kCourseScene = 1;
inline constexpr int kRestartScene = 2;
