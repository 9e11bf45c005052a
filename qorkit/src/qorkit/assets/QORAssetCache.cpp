/*
 * Keeps assets in a map by path, each entry with the list of tags that hold it. store() opens an
 * entry with one tag, fetch() adds the caller's tag, and clear() takes a tag away, erasing the
 * entry once none is left. Without a tag, fetch() and store() do nothing, but clear() empties the
 * whole cache.
 */
#include "qorkit/assets/QORAssetCache.h"

#include "qorkit/core/IDisposable.h"
#include "qorkit/runtime/StringUtils.h"

#include <algorithm>

namespace qorkit::assets {

Ref<RefCounted> QORAssetCache::fetch(const std::string& path, const Tag& tag) {
    if (!tag) return nullptr;
    auto it = _assetsByPath.find(path);
    if (it == _assetsByPath.end()) return nullptr;
    std::vector<std::string>& tags = it->second.tags;
    // A tag is listed once however often it fetches, so clearing it once releases its hold; the
    // size test in clear() relies on this.
    if (std::find(tags.begin(), tags.end(), *tag) == tags.end()) tags.push_back(*tag);
    return it->second.data;
}

void QORAssetCache::store(const std::string& path, const Ref<RefCounted>& data, const Tag& tag) {
    // Null data is not kept, so a failed load can be tried again.
    if (!data || !tag || _assetsByPath.count(path)) return;
    _assetsByPath[path] = Entry{data, {*tag}};
}

void QORAssetCache::remove(const std::string& path) { _assetsByPath.erase(path); }

void QORAssetCache::clear(const Tag& tag, bool dispose) {
    if (!tag) {
        if (dispose)
            for (auto& [path, entry] : _assetsByPath) disposeCached(entry);
        _assetsByPath = {};
        return;
    }
    // Erasing entries, or an asset's own disposal, may change the map during the walk, so it goes
    // over copied paths and looks each one up afresh.
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _assetsByPath) paths.push_back(path);
    for (const std::string& path : paths) {
        auto it = _assetsByPath.find(path);
        if (it == _assetsByPath.end()) continue;
        std::vector<std::string>& tags = it->second.tags;
        auto held = std::find(tags.begin(), tags.end(), *tag);
        if (held == tags.end()) continue;
        if (tags.size() == 1) {
            if (dispose) disposeCached(it->second);
            _assetsByPath.erase(it);
        } else {
            tags.erase(held);
        }
    }
}

std::vector<std::string> QORAssetCache::list() const {
    std::vector<std::string> out;
    for (const auto& [path, entry] : _assetsByPath) out.push_back(path + " [" + StringUtils::join(entry.tags, ",") + "]");
    return out;
}

void QORAssetCache::disposeCached(Entry& entry) {
    if (auto* d = dynamic_cast<core::IDisposable*>(entry.data.get())) d->dispose();
}

}  // namespace qorkit::assets
