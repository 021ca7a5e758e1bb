/*
 * Gives tests the path of the shipped assets and a folder of their own on disk.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string ShippedAssets()
{
    return TARNVAULT_ASSETS;
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tarnvault-XXXXXX")
{
    // Replaces the X's inside `path` itself, which from then on holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code `remove_all` reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& content) const
{
    const std::filesystem::path file = std::filesystem::path(path) / name;
    // Lets `name` contain folders, as in "scenes/loading.yaml".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::Read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(path + '/' + name, std::ios::binary).rdbuf();
    return content.str();
}
