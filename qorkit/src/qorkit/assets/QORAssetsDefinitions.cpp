// The asset manager's clip-library side: definitions registered by file and class name, atlases,
// library data and loaded libraries (cached under their path and every class name).
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/assets/QORAssetsState.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/runtime/Error.h"

namespace qorkit::assets {

namespace {
// Runs a record reader of one file; its error is given the file's name, as data files' are.
template <class Read>
auto readInFile(const std::string& path, Read read) {
    // An Error raised by the reader is rethrown as a new Error, with its message kept first and
    // the path on a second line; exceptions of other types pass through unchanged. A reader
    // returning void works too, since the return type is deduced.
    try {
        return read();
    } catch (const Error& e) {
        throw Error(e.message() + "\nIn file " + path);
    }
}
}  // namespace

std::unordered_map<std::string, Ref<QORAssetLibraryData>>& QORAssets::_assetDefinitionsByName() {
    return assetsState().definitionsByName;
}

std::unordered_map<std::string, std::vector<std::string>>& QORAssets::_assetDefinitionIdsByFilename() {
    return assetsState().definitionIdsByFilename;
}

// A missing file gives undefined JSON, which extractDefinitionsFromJSON ignores, so it is skipped
// quietly. Bad JSON text raises from getJSON and ends the loop, leaving the definitions of earlier
// paths registered.
void QORAssets::preloadDefinitions(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const Dynamic json = getJSON(path);
        readInFile(path, [&] { extractDefinitionsFromJSON(json, path); });
    }
}

void QORAssets::extractDefinitionsFromJSON(const Dynamic& json, const std::string& filename) {
    if (!json.isObject()) return;
    for (const std::string& key : json.keys()) {
        if (key != "library") continue;
        Ref<QORAssetLibraryData> data = make<QORAssetLibraryData>(json.get(key), filename);
        // One data object is shared by the filename and its class names, so getLibraryData finds
        // it by either. A file "ui.json" with the classes A and B registers three ids.
        cacheAssetDefinition(filename, data, filename);
        for (const auto& [className, clip] : data->assetsByClass) cacheAssetDefinition(className, data, filename);
    }
}

void QORAssets::cacheAssetDefinition(const std::string& id, const Ref<QORAssetLibraryData>& data,
                                     const std::string& filename) {
    // The id is listed under its file as well as in the name map because unloadDefinitions relies
    // on that list to know what to erase. Registering an id again replaces its data.
    _assetDefinitionIdsByFilename()[filename].push_back(id);
    _assetDefinitionsByName()[id] = data;
}

void QORAssets::unloadDefinitions(const std::vector<std::string>& filenames) {
    for (const std::string& filename : filenames) {
        auto it = _assetDefinitionIdsByFilename().find(filename);
        if (it == _assetDefinitionIdsByFilename().end()) continue;
        // The ids are erased from the name map before their list goes, as the loop reads them from
        // that list. Library data held elsewhere by a Ref stays alive.
        for (const std::string& id : it->second) _assetDefinitionsByName().erase(id);
        _assetDefinitionIdsByFilename().erase(it);
    }
}

Ref<display::QORAtlas> QORAssets::getAtlas(const std::string& path) {
    const Dynamic json = getJSON(path);
    // Three cases are kept apart: a missing file gives null, a file without the "atlas" key
    // raises, and a key whose value is null gives null.
    if (json.isUndefined()) return nullptr;
    if (!json.isObject() || !json.has("atlas")) throw Error("Error: 'atlas' either doesn't exist.\nIn file " + path);
    const Dynamic value = json.get("atlas");
    if (value.isNull()) return nullptr;
    Ref<display::QORAtlasData> data =
        readInFile(path, [&] { return display::QORAtlasData::fromSWFLiberatorJSON(value, path); });
    return data ? make<display::QORAtlas>(data) : nullptr;
}

Ref<QORAssetLibraryData> QORAssets::getLibraryData(const std::string& path) {
    // Registered definitions come first, so path may also be a class name here. Data read from the
    // file below is not registered, so a later call for the same path reads and parses it again.
    auto registered = _assetDefinitionsByName().find(path);
    if (registered != _assetDefinitionsByName().end()) return registered->second;
    const Dynamic json = getJSON(path);
    if (json.isUndefined()) return nullptr;
    if (!json.isObject() || !json.has("library"))
        throw Error("Error: 'library' either doesn't exist.\nIn file " + path);
    const Dynamic value = json.get("library");
    if (value.isNull()) return nullptr;
    return readInFile(path, [&] { return make<QORAssetLibraryData>(value, path); });
}

Ref<QORAssetLibrary> QORAssets::getLibrary(const std::string& path, const Tag& tag, LoadTexture textureLoader) {
    // On a hit textureLoader is ignored; the library keeps the loader it was built with.
    if (Ref<QORAssetLibrary> hit = cast<QORAssetLibrary>(cached().fetch(path, tag))) return hit;
    Ref<QORAssetLibraryData> data = getLibraryData(path);
    if (!data) return nullptr;
    Ref<QORAssetLibrary> library = make<QORAssetLibrary>(data, std::move(textureLoader));
    // Without a tag this stores nothing, so repeated untagged calls that miss the cache each build
    // a new library.
    cacheLibrary(path, library, tag);
    return library;
}

void QORAssets::cacheLibrary(const std::string& path, const Ref<QORAssetLibrary>& library, const Tag& tag) {
    if (!tag || !library) return;
    // The path and the class names all refer to the same library under the same tag, so a fetch by
    // class name reaches the library that holds the clip.
    cached().store(path, library, tag);
    if (!library->data) return;
    for (const auto& [className, clip] : library->data->assetsByClass) cached().store(className, library, tag);
}

}  // namespace qorkit::assets
