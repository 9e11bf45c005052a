// A parsed clip library: asset definitions by character id (clips, atlas regions, vector images),
// clips by class name, the atlases in file order and the library file's path.
#pragma once

#include "qorkit/display/QORAtlasData.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/runtime/Dynamic.h"

#include <map>
#include <string>
#include <vector>

namespace qorkit::assets {

class QORAssetLibraryData : public RefCounted {
public:
    // Empty; with a library description, filled by unarchive.
    void init(const Dynamic& json = Dynamic(), const std::string& sourceFile = {});
    // Atlases, then shapes, then clips; later ids and class names replace earlier ones. Missing
    // required integers raise the field readers' errors.
    void unarchive(const Dynamic& json, const std::string& sourceFile);
    void addAsset(int id, const Ref<RefCounted>& asset);
    // The definition registered under the id, or null.
    Ref<RefCounted> getAsset(int id) const;

    std::map<int, Ref<RefCounted>> _assetsByID;
    std::map<std::string, Ref<display::QORClipData>> assetsByClass;
    std::vector<Ref<display::QORAtlasData>> atlases;  // null where an atlas object was invalid
    std::string sourceFile;
};

}  // namespace qorkit::assets
