// Reads the built bundle for the bundle checks: where it is, file text, whether a file decodes as
// the image or sound its name says, and the clips its libraries hold.
#pragma once

#include <nlohmann/json.hpp>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

namespace bundlecheck {

inline std::filesystem::path bundleDir() {
    const char* env = std::getenv("KQ_BUNDLE_DIR");
    return env ? std::filesystem::path(env) : std::filesystem::path(KQ_BUILD_DIR) / "bundle";
}

inline bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The game names sounds with ".wav" or ".mp3"; the bundle carries Ogg Vorbis under the same name.
inline std::string bundleName(const std::string& path) {
    if (endsWith(path, ".wav") || endsWith(path, ".mp3")) return path.substr(0, path.size() - 4) + ".ogg";
    return path;
}

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Length in milliseconds, or -1 when the file is not Ogg Vorbis.
inline double oggLengthMs(const std::filesystem::path& p) {
    OggVorbis_File vf;
    if (ov_fopen(p.c_str(), &vf) != 0) return -1;
    double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds * 1000.0;
}

inline bool isPng(const std::filesystem::path& p) {
    std::string bytes = readText(p);
    return bytes.size() > 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

// What `read` gives for `key`, read once a process: the bundle does not change while the checks
// run, and reading it again for every check was most of their time. One table per kind of read
// (each lambda is a type of its own).
template <class Read>
const std::invoke_result_t<Read>& readOnce(const std::string& key, Read read) {
    static std::map<std::string, std::invoke_result_t<Read>> values;
    auto found = values.find(key);
    if (found == values.end()) found = values.emplace(key, read()).first;
    return found->second;
}

// Clip class name -> its labels, over every clip library in the bundle.
inline const std::map<std::string, std::set<std::string>>& clipsInBundle(const std::filesystem::path& root) {
    return readOnce(root.string(), [&root] {
        std::map<std::string, std::set<std::string>> clips;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            nlohmann::json doc = nlohmann::json::parse(readText(entry.path()), nullptr, false);
            if (!doc.is_object() || !doc.contains("library")) continue;
            for (const auto& clip : doc["library"].value("clips", nlohmann::json::array())) {
                if (!clip.contains("class_name")) continue;
                auto& labels = clips[clip["class_name"].get<std::string>()];
                for (const auto& frame : clip.value("frames", nlohmann::json::array()))
                    if (frame.contains("label")) labels.insert(frame["label"].get<std::string>());
            }
        }
        return clips;
    });
}

}  // namespace bundlecheck
