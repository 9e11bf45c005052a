// For the editions' level data fuzzers: the bundle's own phonics loaded once (so letter sounds and
// words named by outside records resolve as in the game), and outside bytes loaded as the
// edition's data files, one file at a time as the chapters load them.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kqfuzz {

class EditionData {
public:
    using Records = kqcore::Content::Records;

    // Loads the fuzz build's bundle phonics (or KQ_BUNDLE_DIR's) once. Stops the run when there
    // are none, so a fuzzer cannot go on unnoticed with nothing to resolve against.
    static void useBundlePhonics() {
        static const bool loaded = [] {
            kqcore::Log::setSink([](const std::string&) {});
            qorkit::assets::QORAssets::setByteReader(&read);
            kqcore::Content::registerDataTypes();
            kqcore::Content::loadJSON(jsonFilesUnder("kqcore/data/phonics"));
            kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                                  kqcore::Content::getAll<kqcore::phonics::WordData>());
            kqcore::Content::loadJSON(jsonFilesUnder("kqcore/data/other"));
            if (!kqcore::Content::getAll<kqcore::phonics::GPCData>()) {
                std::fprintf(stderr, "no phonics records in the bundle at %s\n", bundleRoot().c_str());
                std::abort();
            }
            return true;
        }();
        (void)loaded;
    }

    // Each part of the input (parts are split at NUL bytes) is a data file under `folder`; a file
    // that fails to load is left out, as the chapters leave it out. `use` gets every record that
    // loaded; they are taken out of the library again afterwards.
    static void load(const uint8_t* data, size_t size, const std::string& folder,
                     const std::function<void(const Records&)>& use = {}) {
        useBundlePhonics();
        Records records;
        size_t start = 0;
        for (int index = 0; index < kMostFiles && start <= size; ++index) {
            const size_t split = static_cast<size_t>(std::find(data + start, data + size, 0) - data);
            part().assign(data + start, data + split);
            const std::string path = folder + "/fuzz" + std::to_string(index) + ".json";
            fuzzPath() = path;
            try {
                Records loaded = kqcore::Content::loadJSON({path});
                records.insert(records.end(), loaded.begin(), loaded.end());
            } catch (const qorkit::Error&) {
            }
            start = split + 1;
        }
        fuzzPath().clear();
        try {
            if (use) use(records);
        } catch (const qorkit::Error&) {
        }
        for (auto it = records.rbegin(); it != records.rend(); ++it) kqcore::Content::data().remove(*it);
    }

private:
    // More files than an edition's data folder holds gain nothing but slower runs.
    static constexpr int kMostFiles = 16;

    static std::string bundleRoot() {
        const char* dir = std::getenv("KQ_BUNDLE_DIR");
        return dir ? dir : KQ_BUILD_DIR "/bundle";
    }
    static std::string& fuzzPath() {
        static std::string path;
        return path;
    }
    static qorkit::assets::QORAssets::Bytes& part() {
        static qorkit::assets::QORAssets::Bytes bytes;
        return bytes;
    }
    // The part being loaded at its path, anything else from the bundle.
    static std::optional<qorkit::assets::QORAssets::Bytes> read(const std::string& path) {
        if (!fuzzPath().empty() && path == fuzzPath()) return part();
        std::ifstream file(bundleRoot() + "/" + path, std::ios::binary);
        if (!file) return std::nullopt;
        return qorkit::assets::QORAssets::Bytes(std::istreambuf_iterator<char>(file), {});
    }
    static std::vector<std::string> jsonFilesUnder(const std::string& folder) {
        std::vector<std::string> paths;
        std::error_code failed;
        const std::filesystem::path root(bundleRoot());
        for (std::filesystem::recursive_directory_iterator it(root / folder, failed), done; !failed && it != done;
             it.increment(failed))
            if (it->is_regular_file() && it->path().extension() == ".json")
                paths.push_back(std::filesystem::relative(it->path(), root).generic_string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

}  // namespace kqfuzz
