// Names for the bits of a 32-bit integer: registering a name takes the next free bit, so a set of
// named flags travels as one integer. Object tags are bits of one engine-wide set.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qorkit/runtime/Dynamic.h"

namespace qorkit::support {

class QORFlagSet {
public:
    std::map<std::string, int32_t, std::less<>> _flagLookup;
    int _nextFlagIndex = 0;

    // The id of the name, taking the next bit for a new one; throws once 32 bits are taken.
    int32_t register_(std::string_view name);
    // A string registers one name, an array each of its elements; the OR of the ids (0 otherwise).
    int32_t registerMany(const Dynamic& names);
    // A flat [name, id, name, id, ...] array with explicit ids; throws on an odd length or a name
    // already registered (pairs before it stay registered).
    void registerManyWithIds(const Dynamic& pairs);
    // The stored id, or -1.
    int32_t getId(std::string_view name) const;
    // The OR of the registered, non-negative ids; other names log a warning and add nothing.
    int32_t getIdForSet(const std::vector<std::string>& names) const;
};

}  // namespace qorkit::support
