// A sentence: the whole text and its slots, one per space-separated part; a part written
// {a|b|c} is a choice slot. Sentences are made from strings and are not held by the data library.
#pragma once

#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/SentenceWord.h"

#include <vector>

namespace kqcore::phonics {

class SentenceWord;

class SentenceData : public BaseLearningData {
public:
    std::vector<qorkit::Ref<SentenceWord>> words;
    bool complete = true;

    // A string is a sentence string; an object carries one under "sentence".
    void unarchive(const qorkit::Dynamic& data) override;
    void unarchiveWithString(const std::string& sentence);

    int numberOfWords() const { return static_cast<int>(words.size()); }
    qorkit::Ref<SentenceWord> getWord(int index) const;
    const std::string& getSentence() const { return _sentence; }

    std::optional<std::string> get_text() const override { return _sentence; }
    std::string toString() const override { return "{" + _sentence + "}"; }

private:
    std::string _sentence;
};

}  // namespace kqcore::phonics
