// The server settings file from outside bytes, written owner-only as the reader insists.
#include "kqcore/session/RemoteSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/kq_fuzz_server_settings_" + std::to_string(getpid()) + ".json";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    chmod(path.c_str(), 0600);
    (void)kqcore::session::RemoteSettings::fromFile(path);
    return 0;
}
