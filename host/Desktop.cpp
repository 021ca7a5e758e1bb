/*
 * Finds the folder for saved progress from the environment and opens web pages through SDL. An
 * empty variable counts as unset. Having no folder throws, while a browser that fails to open is
 * merely logged.
 */
#include "host/Desktop.h"

#include "engine/device/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace host {

std::string UserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/tarnvault";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tarnvault";
    throw std::runtime_error("there is no home folder to keep progress in: give --data-dir");
}

void OpenInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::LogWarning("Cannot open a browser: {}", SDL_GetError());
}

} // namespace host
