#pragma once

#include <string>

/// The assets that ship with the game.
std::string ShippedAssets();

/// A new empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

    /// Writes a file below the folder and returns its whole path.
    std::string Write(const std::string& name, const std::string& content) const;

    /// Empty for a file that does not exist.
    std::string Read(const std::string& name) const;

private:
    std::string path;
};
