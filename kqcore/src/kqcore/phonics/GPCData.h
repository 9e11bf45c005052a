// One grapheme-phoneme correspondence: the letters, the sound, the token that words are written in,
// and the GPCs it must never be offered together with (kept symmetric). Links to other records are
// weak: the data library owns every record, and GPCs, words and sentences point at one another.
#pragma once

#include "kqcore/phonics/BaseLearningData.h"

#include <vector>

namespace kqcore::phonics {

class WordData;

class GPCData : public BaseLearningData {
public:
    static constexpr const char* kIdPrefix = "gpc_";

    qorkit::Weak<WordData> demoWord;
    std::string token;
    std::string grapheme;
    std::string phoneme;
    std::vector<qorkit::Weak<GPCData>> avoidCombiningWith;
    bool isSplitDigraph = false;
    bool long_ = false;  // "long" in the data

    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;

    bool canCombineWith(const GPCData* gpc) const;
    bool canCombineWithSet(const std::vector<qorkit::Ref<GPCData>>& set) const;
    void addMutalAvoidanceWithGPC(GPCData* gpc);

    std::optional<std::string> get_text() const override { return grapheme; }
    qorkit::Ref<qorkit::RefCounted> get_image() const override;
    qorkit::Ref<nme::media::Sound> get_sound() const override;
    // The phoneme's sound file.
    std::string soundPath() const;

private:
    qorkit::Dynamic _raw;
};

}  // namespace kqcore::phonics
