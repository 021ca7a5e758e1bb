/*
 * Resolves the asset folder relative to the running executable, and settles for the source tree's
 * when no directory is there.
 */
#include "app/App.h"

#include <filesystem>

std::string DefaultAssetFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path installed =
        fs::read_symlink("/proc/self/exe", error).parent_path() / TARNVAULT_INSTALLED_ASSETS;
    return fs::is_directory(installed, error) ? installed.lexically_normal().string()
                                              : TARNVAULT_SOURCE_ASSETS;
}
