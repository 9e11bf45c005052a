/*
 * Reads a mission's words, GPCs and text out of parsed level data. The word and GPC fields share
 * one path: textsOf pulls the strings out of a list, and Phonics turns them into records. A list
 * that is missing or empty leaves its field untouched.
 */
#include "kqcore/world/missions/SimpleMissionProperties.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::missions {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SimpleMissionProperties>(SimpleMissionProperties::kClassName,
                                                                             data::BaseData::kClassName)
                          .factory());

namespace {

// The texts of a non-empty list field, or nothing.
std::optional<std::vector<std::string>> textsOf(const Dynamic& data, const char* key) {
    Dynamic list = QORParseUtils::extractArray_String(data, key);
    // Both cases give nullopt, so callers skip the assignment instead of storing an empty vector.
    if (!list.isArray() || list.asArray().empty()) return std::nullopt;
    std::vector<std::string> out;
    for (const Dynamic& e : list.asArray())
        if (e.isString()) out.push_back(e.asString());
    return out;
}

}  // namespace

SimpleMissionProperties::SimpleMissionProperties() = default;
SimpleMissionProperties::~SimpleMissionProperties() = default;

void SimpleMissionProperties::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    text = QORParseUtils::extractString(data, "text", false);
    if (auto w = textsOf(data, "words")) words = Phonics::getWords(w);
    if (auto w = textsOf(data, "correct_words")) correctWords = Phonics::getWords(w);
    // Read after "correct_words" so that it wins when both keys hold a list: with correct_words
    // ["cat"] and correct ["dog"], only the lookup of "dog" is kept.
    if (auto w = textsOf(data, "correct")) correctWords = Phonics::getWords(w);
    if (auto g = textsOf(data, "gpcs")) gpcs = Phonics::getGPCs(*g);
    if (auto g = textsOf(data, "correctgpcs")) correctGPCs = Phonics::getGPCs(*g);
}

}  // namespace kqcore::world::missions
