// The older app's data files from outside bytes: the same file read as settings.data and as a
// players file (players.data, remote_players.data) turned into a user record.
#include "kqapp/App.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqapp::App;
    static const std::string path = "/tmp/kq_fuzz_legacy_" + std::to_string(getpid()) + ".data";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    (void)App::loadSettingsFromLegacyPath(path);
    (void)App::loadUserFromLegacyPath(path);
    return 0;
}
