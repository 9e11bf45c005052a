// Opens an address in the user's browser: posix_spawnp of xdg-open with the address as its one
// argument (never a shell), for allow-listed schemes only. Tests swap the spawner.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nme::net {

class BrowserLauncher {
public:
    // Receives the argument vector (program first); returns whether the program started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // False when the address is refused or the opener could not be started.
    static bool open(const std::string& url);
    static bool isAllowed(const std::string& url);

    // An empty spawner restores the real one.
    static void setSpawner(Spawner spawner);
};

}  // namespace nme::net
