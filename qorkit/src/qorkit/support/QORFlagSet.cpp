// Registration and lookup of named flag bits.
#include "qorkit/support/QORFlagSet.h"

#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::support {

// Maps flag names to integer ids and ORs those ids into one value. A new name takes the bit at
// _nextFlagIndex, so on a fresh set the first three get 1, 2 and 4. The lookup comes before the
// limit check, so a known name still returns its id once all 32 bits are taken.
int32_t QORFlagSet::register_(std::string_view name) {
    if (auto it = _flagLookup.find(name); it != _flagLookup.end()) return it->second;
    if (_nextFlagIndex >= 32) throw Error("Attempt to register more than 32 flags in an flag set");
    int32_t id = static_cast<int32_t>(1u << _nextFlagIndex);
    ++_nextFlagIndex;
    _flagLookup.emplace(std::string(name), id);
    return id;
}

int32_t QORFlagSet::registerMany(const Dynamic& names) {
    if (names.isString()) return register_(names.asString());
    if (!names.isArray()) return 0;
    int32_t bits = 0;
    // Recursion flattens nested arrays: on a fresh set, ["a", ["b", "a"]] gives 1 | 2 | 1 = 3.
    for (const Dynamic& n : names.asArray()) bits |= registerMany(n);
    return bits;
}

void QORFlagSet::registerManyWithIds(const Dynamic& pairs) {
    std::size_t n = pairs.size();
    // Checked before the loop, so an odd length registers nothing.
    if (n % 2 != 0)
        throw Error("Attempt to register flag set with id's using an array incorrectly formated, "
                    "expected [name, int, name, int...]");
    for (std::size_t i = 0; i < n; i += 2) {
        Dynamic nameValue = pairs.get(i);
        // A numeric name is stored as its text; every other non-string becomes "null", so a second
        // one throws as a duplicate.
        std::string name = nameValue.isString() ? nameValue.asString() : nameValue.isNumber()
                                                                           ? formatNumber(nameValue.asFloat())
                                                                           : "null";
        Dynamic idValue = pairs.get(i + 1);
        // An id that is not a number becomes 0, which adds no bits to a set.
        int32_t id = idValue.isNumber() ? idValue.asInt() : 0;
        if (_flagLookup.count(name))
            throw Error("Attempt to either set duplicate flag name " + name + " or id " + formatInt(id));
        _flagLookup.emplace(name, id);
    }
}

int32_t QORFlagSet::getId(std::string_view name) const {
    auto it = _flagLookup.find(name);
    return it == _flagLookup.end() ? -1 : it->second;
}

int32_t QORFlagSet::getIdForSet(const std::vector<std::string>& names) const {
    int32_t bits = 0;
    for (const std::string& name : names) {
        auto it = _flagLookup.find(name);
        if (it != _flagLookup.end() && it->second >= 0) {
            bits |= it->second;
        } else {
            nme::utils::SystemLog::write("Warning: Attempt to get ID for flag '" + name +
                                         "' which hasn't been registered with flag set.");
        }
    }
    return bits;
}

}  // namespace qorkit::support
