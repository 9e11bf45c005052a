/*
 * Reads the shared level settings on top of those of the base record. Each key goes through
 * readOrKeep, which turns an unreadable value into a warning and a fallback.
 */
#include "kqcore/games/BasicProperties.h"

#include "kqcore/Log.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/Error.h"

#include <string_view>

namespace kqcore::games {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

namespace {

std::string text(int32_t value) { return std::to_string(value); }
// The bool overload makes a warning say "false" rather than "0"; readOrKeep picks between the two
// by the field's type.
std::string text(bool value) { return value ? "true" : "false"; }

// The reader's value when the key holds one, the default when it is absent or unreadable.
template <class Read, class T>
T readOrKeep(const Dynamic& data, std::string_view key, T current, const std::string& record, Read read) {
    // Checked before reading, so an absent key falls back without a warning.
    if (QORParseUtils::field(data, key).isNullOrUndefined()) return current;
    try {
        return read(data, key);
    } catch (const qorkit::Error& e) {
        // An unreadable object_count on a fresh record ends its warning with "Using 3."
        Log::warn(record + ": " + e.what() + " Using " + text(current) + ".");
        return current;
    }
}

}  // namespace

void BasicProperties::unarchive(const Dynamic& data) {
    minigame::AdventureProperties::unarchive(data);
    // The name comes from the virtual record, so a warning can tell which game's data was bad.
    const std::string record = className();
    auto readInt = [](const Dynamic& d, std::string_view k) { return QORParseUtils::extractInt(d, k); };
    auto readBool = [](const Dynamic& d, std::string_view k) { return QORParseUtils::extractBool(d, k); };
    backgroundColor = readOrKeep(data, "background_color", backgroundColor, record, readInt);
    objectCount = readOrKeep(data, "object_count", objectCount, record, readInt);
    longIntro = readOrKeep(data, "long_intro", false, record, readBool);
}

}  // namespace kqcore::games
