/*
 * Reads the word list of a word holder into _words as plain texts, leaving the WordData list
 * untouched.
 */
#include "kq3/world/missions/WordsProperties.h"

#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WordsProperties>(WordsProperties::kClassName,
                                                                     kqcore::data::BaseData::kClassName)
                          .factory());

WordsProperties::WordsProperties() = default;
WordsProperties::~WordsProperties() = default;

void WordsProperties::unarchive(const qorkit::Dynamic& data) {
    BaseData::unarchive(data);
    qorkit::Dynamic list = qorkit::helpers::QORParseUtils::extractArray_String(data, "words", false);
    // Without a list _words stays as it was, which for a fresh record is unset rather than empty.
    if (!list.isArray()) return;
    _words.emplace();
    // An entry that is not text becomes an empty string, so later words keep their positions.
    for (const qorkit::Dynamic& e : list.asArray()) _words->push_back(e.isString() ? e.asString() : std::string());
}

}  // namespace kq3::world::missions
