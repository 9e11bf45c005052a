/*
 * Reads a word's record, derives its plain text, id and capitalised form from the tokenised
 * spelling, and loads its picture and sound by paths built from them. The work is staged:
 * unarchive only stores the raw demonstration sentences, link turns them into objects, and the
 * GPCs are split when first asked for.
 */
#include "kqcore/phonics/WordData.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceWord.h"

#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/UnicodeCase.h"

#include <algorithm>

namespace kqcore::phonics {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WordData>("kqcore.phonics.WordData",
                                                             "kqcore.phonics.BaseLearningData")
                          .factory());

WordData::WordData() = default;
WordData::~WordData() = default;

void WordData::unarchive(const Dynamic& data) {
    tokenisedWord = qorkit::UnicodeCase::toLowerCase(*QORParseUtils::extractString(data, "word"));
    word.clear();
    // Digits stay in the tokenised form only: "a1b" gives the plain word "ab" and the id
    // "word_ab".
    std::copy_if(tokenisedWord.begin(), tokenisedWord.end(), std::back_inserter(word),
                 [](char c) { return c < '0' || c > '9'; });
    id = idForWord(word);
    capitalised = QORParseUtils::capitaliseString(word);
    formattedWord = *QORParseUtils::extractString(data, "formatted", false, word);
    _rawDemoSentences = QORParseUtils::extractDynamicArray(data, "demo_sentences", false);
    Dynamic rawTags = QORParseUtils::extractArray_String(data, "tags", false);
    // Without an array the tags stay unset, while an empty array gives an empty list; elements
    // that are not strings are dropped.
    tags.reset();
    if (rawTags.isArray()) {
        tags.emplace();
        for (std::size_t i = 0; i < rawTags.size(); ++i)
            if (rawTags.get(i).isString()) tags->push_back(rawTags.get(i).asString());
    }
}

void WordData::link(data::DataLibrary&) {
    if (!_rawDemoSentences.isArray()) return;
    std::vector<Ref<SentenceData>> sentences;
    for (std::size_t i = 0; i < _rawDemoSentences.size(); ++i) {
        const Dynamic element = _rawDemoSentences.get(i);
        // A string element is a sentence string; an object one carries it under "sentence".
        sentences.push_back(qorkit::make<SentenceData>(element));
    }
    demoSentences = std::move(sentences);
    // With the raw array gone, a second link returns early and keeps the sentences already built.
    _rawDemoSentences = Dynamic();
}

const std::vector<Ref<GPCData>>& WordData::gpcs() {
    // Splits tokenisedWord because word has lost its digits. If the split raises an error nothing
    // is stored, and the next call tries again.
    if (!_gpcs) _gpcs = Phonics::getGPCsForString(tokenisedWord);
    return *_gpcs;
}

bool WordData::hasGPC(const GPCData* gpc) {
    const auto& list = gpcs();
    // Compares record identity, so another object with the same token does not count.
    return std::any_of(list.begin(), list.end(), [gpc](const Ref<GPCData>& g) { return g.get() == gpc; });
}

bool WordData::hasTag(const std::string& tag) const {
    return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

Ref<qorkit::RefCounted> WordData::getImage(const std::optional<std::string>& cacheTag) const {
    return qorkit::assets::QORAssets::getGraphic(imagePath(), cacheTag);
}

Ref<nme::media::Sound> WordData::get_sound() const { return qorkit::assets::QORAssets::getSound(soundPath()); }

}  // namespace kqcore::phonics
