// Opens an address in the user's browser: posix_spawnp of xdg-open with the address as its one
// argument (never a shell), for allow-listed schemes only. The opener can start and still find no
// browser: it then ends with a failure status, which reaches the caller's onFailed on the main
// thread. Tests swap the spawner.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nme::net {

class BrowserLauncher {
public:
    // Tells, from any thread, whether the started program ended well.
    using Ended = std::function<void(bool succeeded)>;
    // Receives the argument vector (program first) and what to call when the program ends; returns
    // whether the program started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv, Ended ended)>;

    // False when the address is refused or the opener could not be started; onFailed is called
    // later (on the main thread) when the opener started but could not open the address.
    static bool open(const std::string& url, std::function<void()> onFailed = {});
    static bool isAllowed(const std::string& url);

    // An empty spawner restores the real one.
    static void setSpawner(Spawner spawner);
};

}  // namespace nme::net
