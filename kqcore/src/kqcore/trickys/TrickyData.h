// A tricky (sight) word as a character: its word record and the drawings it is built from, and
// whether it takes the sight-word look. Read after the words are indexed (it looks its word up).
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>

namespace kqcore::phonics {
class WordData;
}

namespace kqcore::trickys {

class TrickyData : public data::BaseData {
public:
    static constexpr const char* kIdPrefix = "tricky_";

    TrickyData();
    ~TrickyData() override;

    std::string upper;
    std::string lower;
    std::string wings;
    qorkit::Ref<phonics::WordData> word;
    std::optional<std::string> eyes;
    std::optional<std::string> mouth;
    std::optional<std::string> hat;
    std::optional<std::string> under;
    bool isSighty = false;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::trickys
