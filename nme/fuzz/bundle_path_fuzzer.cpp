// Bundle ids from outside text (data files and globs name them): an id resolves only to a path
// inside the bundle root, a symbolic link leading out included, and listing the folder it names
// gives bundle files only. The text before the first newline is the id, the rest a file-name ending.
#include "nme/assets/Assets.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string makeBundle() {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kq_fuzz_bundle_" + std::to_string(getpid()));
    fs::create_directories(root / "kqcore/data");
    fs::create_directories(root / "kq1/assets/sfx");
    for (const char* file : {"kqcore/data/phonics.json", "kq1/assets/sfx/pop.ogg", "top.txt"})
        std::ofstream(root / file) << "x";
    std::error_code ignored;
    fs::create_symlink("/etc", root / "kq1/out", ignored);
    fs::create_symlink("/etc/hostname", root / "kqcore/data/out.txt", ignored);
    return fs::canonical(root).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using nme::assets::Assets;
    static const std::string root = [] {
        std::string r = makeBundle();
        Assets::setRoot(r);
        return r;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const std::string id = text.substr(0, newline);
    const std::string ending = newline == std::string::npos ? std::string() : text.substr(newline + 1);
    if (auto path = Assets::resolve(id)) {
        std::error_code ec;
        const std::string real = std::filesystem::weakly_canonical(*path, ec).string();
        if (!ec && real != root && real.rfind(root + "/", 0) != 0) std::abort();
    }
    if (auto text = Assets::getText(id); text && *text != "x") std::abort();
    if (ending.find('/') == std::string::npos)
        for (const std::string& file : Assets::listUnder(id, ending))
            if (!Assets::exists(file)) std::abort();
    return 0;
}
