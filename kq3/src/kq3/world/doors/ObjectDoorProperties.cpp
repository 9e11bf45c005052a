/*
 * Reads an object gate's settings from JSON or from a single word. Word lists go through wordsOf,
 * which turns texts into library records, and the results decide the gate's kind: words gives it
 * balloons, correctSequence gives it ordered requirements.
 */
#include "kq3/world/doors/ObjectDoorProperties.h"

#include "kqcore/data/DataLibrary.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

namespace kq3::world::doors {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ObjectDoorProperties>(ObjectDoorProperties::kClassName).factory());

namespace {

// Words named by their text; one the library lacks stops the reading.
std::optional<ObjectDoorProperties::Words> wordsOf(const Dynamic& json, const char* key, kqcore::data::DataLibrary& library) {
    Dynamic list = QORParseUtils::extractArray_String(json, key, false);
    // A missing or empty list counts as not given, and the caller then leaves its field as it was.
    if (!list.isArray() || list.size() == 0) return std::nullopt;
    std::vector<std::string> ids;
    // An entry that is not a string is passed on as an empty id, not skipped, so the lookup still
    // sees it.
    for (const Dynamic& e : list.asArray()) ids.push_back(e.isString() ? e.asString() : std::string());
    return library.getMany<kqcore::phonics::WordData>(ids, std::string("word_"), true);
}

}  // namespace

ObjectDoorProperties::ObjectDoorProperties() = default;
ObjectDoorProperties::~ObjectDoorProperties() = default;

void ObjectDoorProperties::setAsObjectsDoor(const Dynamic& json, kqcore::data::DataLibrary& library) {
    Dynamic message = QORParseUtils::field(json, "text");
    text = message.isString() ? std::optional<std::string>(message.asString()) : std::nullopt;
    if (auto list = wordsOf(json, "door_words", library)) words = list;
    if (auto list = wordsOf(json, "correct_sequence", library)) correctSequence = list;
    inWeeks9_31 = QORParseUtils::extractBool(json, "inWeeks9_31", false, false);
    // Balloons without a sequence could never open the gate, and the gate holds the monster.
    if (words && !correctSequence) throw qorkit::Error("An object door with \"door_words\" needs a \"correct_sequence\"");
}

void ObjectDoorProperties::setAsObjectDoor(const std::string& word, kqcore::data::DataLibrary& library) {
    // A sequence of one word, with words left alone: unless they were set before, the gate floats
    // no balloons and opens on one right delivery.
    correctSequence = library.getMany<kqcore::phonics::WordData>({word}, std::string("word_"), true);
}

}  // namespace kq3::world::doors
