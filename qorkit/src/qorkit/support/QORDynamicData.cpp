// Reads, writes and comparisons on the viewed dynamic object.
#include "qorkit/support/QORDynamicData.h"

#include "qorkit/runtime/Error.h"

namespace qorkit::support {

// Both functions test existence before reading, so data that is not an object acts like one
// without fields: get returns the default or throws, and getChanges returns an empty object.
Dynamic QORDynamicData::get(std::string_view key, bool required, Dynamic def) const {
    if (exists(key)) return _data.get(key);
    if (!required) return def;
    throw Error("Error: '" + std::string(key) + "' either doesn't exist.");
}

Dynamic QORDynamicData::getChanges(const Dynamic& other) const {
    Dynamic out = Dynamic::object();
    for (const std::string& name : keys()) {
        Dynamic mine = _data.get(name);
        if (!other.isObject() || !other.has(name)) {
            out.set(name, mine);
            continue;
        }
        const Dynamic theirs = other.get(name);
        // Null on one side and undefined on the other is no change.
        const bool same = (mine.isNullOrUndefined() && theirs.isNullOrUndefined()) || mine.sameAs(theirs);
        if (!same) out.set(name, mine);
    }
    return out;
}

}  // namespace qorkit::support
