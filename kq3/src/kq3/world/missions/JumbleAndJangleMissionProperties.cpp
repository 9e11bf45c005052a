/*
 * Turns the archived record into the two word lists of the game. The base reads the shared keys,
 * wordsOf() looks up each twin's words, and both lists are then mixed into one set of items.
 */
#include "kq3/world/missions/JumbleAndJangleMissionProperties.h"

#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using qorkit::Dynamic;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<JumbleAndJangleMissionProperties>(
                          JumbleAndJangleMissionProperties::kClassName, BaseMatchGameProperties::kClassName)
                          .factory());

namespace {

// The word records of a non-empty list of word texts, or nothing.
std::optional<BaseMatchGameProperties::Items> wordsOf(const Dynamic& data, const char* key) {
    const Dynamic list = qorkit::helpers::QORParseUtils::extractArray_String(data, key);
    // A missing or empty list is logged and gives nullopt, which unarchive() later treats as an
    // empty list.
    if (!list.isArray() || list.asArray().empty()) {
        kqcore::Log::warn(std::string("[KQ3] Jumble and Jangle: no \"") + key + "\"");
        return std::nullopt;
    }
    // Entries that are not strings are dropped: "cat", 5, "dog" passes on two texts.
    std::vector<std::string> texts;
    for (const Dynamic& e : list.asArray())
        if (e.isString()) texts.push_back(e.asString());
    const auto words = kqcore::Phonics::getWords(texts);
    return BaseMatchGameProperties::Items(words->begin(), words->end());
}

}  // namespace

JumbleAndJangleMissionProperties::JumbleAndJangleMissionProperties() = default;
JumbleAndJangleMissionProperties::~JumbleAndJangleMissionProperties() = default;

void JumbleAndJangleMissionProperties::unarchive(const Dynamic& data) {
    // The base goes first because it fills gpcs, which is checked next. Too few sounds only cause
    // a warning; loading goes on.
    BaseMatchGameProperties::unarchive(data);
    if (!gpcs || gpcs->size() < 2) kqcore::Log::warn("[KQ3] Jumble and Jangle: \"gpcs\" needs a sound for each twin");
    dataForA = wordsOf(data, "jumble_words");
    dataForB = wordsOf(data, "jangle_words");
    makeAndMixUpArray(dataForA.value_or(Items{}), dataForB.value_or(Items{}));
}

}  // namespace kq3::world::missions
