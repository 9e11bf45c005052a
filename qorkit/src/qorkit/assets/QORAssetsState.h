// The class-level state of the asset manager, shared by its source files (one function-local
// static, reset for tests with the other class state).
#pragma once

#include "qorkit/assets/QORAssetCache.h"
#include "qorkit/assets/QORLocalisedStringSet.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qorkit {
class Regex;
}
namespace qorkit::display {
class SVGData;
}
namespace qorkit::sys {
class Assets;
}

namespace qorkit::assets {

class QORAssetLibraryData;

struct AssetsState {
    AssetsState();
    ~AssetsState();

    std::optional<std::string> docsDirectory;
    sys::Assets* api = nullptr;
    std::unique_ptr<sys::Assets> ownedApi;
    Ref<QORAssetCache> cache = make<QORAssetCache>();
    std::unordered_map<std::string, Ref<QORAssetLibraryData>> definitionsByName;
    std::unordered_map<std::string, std::vector<std::string>> definitionIdsByFilename;
    std::optional<std::string> audioFormatOverride;
    std::optional<std::string> assetLanguage;
    Ref<QORLocalisedStringSet> localisedStrings;
    const std::unordered_map<std::string, std::string>* strings = nullptr;
    // Compiled globs, kept for the life of the process.
    std::unordered_map<std::string, std::unique_ptr<Regex>> globs;
    // Parsed SVG files by file path: each request still gets its own node.
    std::unordered_map<std::string, Ref<display::SVGData>> svgCache;
};

AssetsState& assetsState();

}  // namespace qorkit::assets
