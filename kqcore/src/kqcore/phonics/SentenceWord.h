// One slot of a sentence: a written word (punctuation kept), looked up lazily among the word
// records, or a choice between several plain slots.
#pragma once

#include "kqcore/phonics/BaseLearningData.h"

#include <optional>
#include <vector>

namespace kqcore::phonics {

class WordData;

class SentenceWord : public BaseLearningData {
public:
    // Without the flag the slot's text is `text`; with it, `text` is "{a|b}" and becomes the options.
    void init(const std::string& text, bool hasOptions = false);
    void init(const qorkit::Dynamic& data = qorkit::Dynamic::undefined()) override { BaseData::init(data); }

    std::optional<std::vector<qorkit::Ref<SentenceWord>>> options;

    // The word record the slot's first run of word characters names (lower-cased); kept once found.
    qorkit::Ref<WordData> get_word();
    const std::optional<std::string>& original() const { return _original; }

    std::optional<std::string> get_text() const override { return _original; }
    qorkit::Ref<qorkit::RefCounted> get_image() const override;
    qorkit::Ref<nme::media::Sound> get_sound() const override;

private:
    qorkit::Weak<WordData> _word;
    std::optional<std::string> _original;
};

}  // namespace kqcore::phonics
