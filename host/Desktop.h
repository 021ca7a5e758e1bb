#pragma once

#include <string>

namespace host {

/// `$XDG_DATA_HOME/tarnvault`, which is usually `~/.local/share/tarnvault`. It need not exist yet.
std::string UserDataFolder();

void OpenInBrowser(const std::string& url);

} // namespace host
