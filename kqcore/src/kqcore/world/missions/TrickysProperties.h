// The tricky mission's property record: the tricky word it is about and, optionally, the sentences
// for the word hunt ("text": one sentence string or a list of them).
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class SentenceData;
}
namespace kqcore::trickys {
class TrickyData;
}

namespace kqcore::world::missions {

class TrickysProperties : public data::BaseData {
public:
    TrickysProperties();
    ~TrickysProperties() override;

    qorkit::Ref<trickys::TrickyData> tricky;
    std::optional<std::vector<qorkit::Ref<phonics::SentenceData>>> sentences;
    std::optional<std::string> _trickyId;

    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;
};

}  // namespace kqcore::world::missions
