// One word: its plain text (the key everywhere), the text to show, its form written in GPC tokens
// (from which its GPCs are derived on first use), tags ("tricky" marks a sight word), its picture and
// recorded sound, and demonstration sentences built when the word is linked.
#pragma once

#include "kqcore/phonics/BaseLearningData.h"

#include <optional>
#include <vector>

namespace kqcore::phonics {

class GPCData;
class SentenceData;

class WordData : public BaseLearningData {
public:
    static constexpr const char* kIdPrefix = "word_";
    static std::string idForWord(const std::string& word) { return kIdPrefix + word; }

    WordData();
    ~WordData() override;

    std::string word;
    std::string formattedWord;
    std::string tokenisedWord;
    std::string capitalised;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<qorkit::Ref<SentenceData>>> demoSentences;

    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;

    // Split from the tokenised form on first use and kept; raises the tokeniser's error for a word
    // it cannot split.
    const std::vector<qorkit::Ref<GPCData>>& gpcs();
    bool isTricky() const { return hasTag("tricky"); }
    bool hasGPC(const GPCData* gpc);
    bool hasTag(const std::string& tag) const;

    std::string imagePath() const { return "kqcore/assets/phonics/words/images/" + capitalised + ".png"; }
    std::string soundPath() const { return "kqcore/assets/phonics/words/audio/" + word + ".wav"; }
    qorkit::Ref<qorkit::RefCounted> getImage(const std::optional<std::string>& cacheTag) const;

    std::optional<std::string> get_text() const override { return formattedWord; }
    qorkit::Ref<qorkit::RefCounted> get_image() const override { return getImage(std::nullopt); }
    qorkit::Ref<nme::media::Sound> get_sound() const override;

private:
    std::optional<std::vector<qorkit::Ref<GPCData>>> _gpcs;
    qorkit::Dynamic _rawDemoSentences;
};

}  // namespace kqcore::phonics
