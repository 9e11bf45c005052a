/*
 * Turns level data into the rounds the beast mission plays, resolving word texts to records
 * through Phonics. unarchive() picks the round sources, and wordsOf() reads one list from each.
 * The two result vectors grow together, so an index means the same round in both.
 */
#include "kqcore/world/missions/HungryBeastProperties.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::missions {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HungryBeastProperties>(HungryBeastProperties::kClassName,
                                                                           data::BaseData::kClassName)
                          .factory());

namespace {

// An empty result is what makes unarchive() skip the round. It comes back when the lookup returns
// no value as well as when the list holds no strings.
HungryBeastProperties::Words wordsOf(const Dynamic& round, const char* key) {
    Dynamic list = QORParseUtils::extractArray_String(round, key, true);
    std::vector<std::string> texts;
    for (const Dynamic& e : list.asArray())
        if (e.isString()) texts.push_back(e.asString());
    return Phonics::getWords(texts).value_or(HungryBeastProperties::Words{});
}

}  // namespace

HungryBeastProperties::HungryBeastProperties() = default;
HungryBeastProperties::~HungryBeastProperties() = default;

void HungryBeastProperties::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    Dynamic list = data.isArray() ? data : QORParseUtils::extractDynamicArray(data, "rounds");
    std::vector<Dynamic> sources;
    // An empty "rounds" array is treated like a missing one, and the data itself is read twice.
    if (list.isArray() && !list.asArray().empty()) sources.assign(list.asArray().begin(), list.asArray().end());
    else sources = {data, data};
    for (const Dynamic& round : sources) {
        Words correct = wordsOf(round, "correct_words");
        Words others = wordsOf(round, "words");
        if (correct.empty() || others.empty()) continue;
        // Both pushes sit behind the skip above, so neither vector can get ahead of the other.
        // With one correct word and three others, the entry in rounds holds four words, the
        // correct one at index 0.
        roundsCorrect.push_back(correct);
        Words all = correct;
        all.insert(all.end(), others.begin(), others.end());
        rounds.push_back(std::move(all));
    }
}

}  // namespace kqcore::world::missions
