// A parsed clip library: asset definitions by character id (clips, atlas regions, vector images),
// clips by class name, the atlases in file order and the library file's path.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/runtime/Dynamic.h"

#include <map>
#include <string>
#include <vector>

namespace qorkit::assets {

class QORAssetLibraryData : public RefCounted {
public:
    // Reads atlases, then shapes, then clips; a later registration of an id replaces an earlier one.
    // Missing required integers raise the field readers' error.
    void init(const Dynamic& json, const std::string& sourceFile);
    // The definition registered under the id, or null.
    Ref<RefCounted> getAsset(int id) const;

    std::map<int, Ref<RefCounted>> _assetsByID;
    std::map<std::string, Ref<display::QORClipData>> assetsByClass;
    std::vector<Ref<display::QORAtlasData>> atlases;  // null where an atlas object was invalid
    std::string sourceFile;
};

}  // namespace qorkit::assets
