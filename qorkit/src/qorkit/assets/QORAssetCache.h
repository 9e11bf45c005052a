// Loaded assets kept by path, each held by one or more tags (such as "core_cache", "level_cache",
// "map"). Only tagged requests touch it; clearing a tag drops what that tag alone held, disposing it
// when asked.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::assets {

class QORAssetCache : public RefCounted {
public:
    using Tag = std::optional<std::string>;
    struct Entry {
        Ref<RefCounted> data;
        std::vector<std::string> tags;
    };

    QORAssetCache() { clear(); }

    // Null without a tag; a hit adds the tag to the entry's holders.
    Ref<RefCounted> fetch(const std::string& path, const Tag& tag = std::nullopt);
    // Keeps an existing entry as it is (neither data nor tag change).
    void store(const std::string& path, const Ref<RefCounted>& data, const Tag& tag);
    // Drops the entry without disposing it.
    void remove(const std::string& path);
    void clear(const Tag& tag = std::nullopt, bool dispose = false);
    // "path [tag1,tag2]" per entry.
    std::vector<std::string> list() const;
    static void disposeCached(Entry& entry);

    std::map<std::string, Entry> _assetsByPath;
};

}  // namespace qorkit::assets
