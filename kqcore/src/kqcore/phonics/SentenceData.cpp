/*
 * Splits a sentence at its spaces and makes one slot for each part, in reading order. Slots are
 * appended without clearing the list, so a record is meant to be filled once.
 */
#include "kqcore/phonics/SentenceData.h"

#include "kqcore/phonics/SentenceWord.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/StringUtils.h"

namespace kqcore::phonics {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SentenceData>("kqcore.phonics.SentenceData",
                                                                 "kqcore.phonics.BaseLearningData")
                          .factory()
                          .dynamicFactory());

void SentenceData::unarchive(const qorkit::Dynamic& data) {
    if (data.isString()) unarchiveWithString(data.asString());
    else unarchiveWithString(*qorkit::helpers::QORParseUtils::extractString(data, "sentence"));
}

void SentenceData::unarchiveWithString(const std::string& sentence) {
    _sentence = sentence;
    for (const auto& part : qorkit::StringUtils::split(sentence, " ")) {
        // "The {cat|dog} ran" gives three slots, the middle one a choice that is passed on with
        // its braces. The empty check must come first, since front() and back() need at least one
        // character.
        const bool choice = !part.empty() && part.front() == '{' && part.back() == '}';
        words.push_back(qorkit::make<SentenceWord>(part, choice));
    }
}

// An index outside the sentence gives a null reference.
qorkit::Ref<SentenceWord> SentenceData::getWord(int index) const {
    if (index < 0 || index >= numberOfWords()) return {};
    return words[static_cast<std::size_t>(index)];
}

}  // namespace kqcore::phonics
