/*
 * Loads the tricky mission's properties in two passes: unarchive keeps the tricky's id and builds
 * the sentences, then link swaps the id for the record once a library is at hand.
 */
#include "kqcore/world/missions/TrickysProperties.h"

#include "kqcore/data/DataLibrary.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/trickys/TrickyData.h"

#include "qorkit/helpers/QORParseUtils.h"

namespace kqcore::world::missions {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TrickysProperties>("kqcore.world.missions.TrickysProperties",
                                                                      data::BaseData::kClassName)
                          .factory());

TrickysProperties::TrickysProperties() = default;
TrickysProperties::~TrickysProperties() = default;

void TrickysProperties::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    // The field is required: extractString raises an error when it is missing or not a string, so
    // the result can be dereferenced.
    _trickyId = std::string(trickys::TrickyData::kIdPrefix) + *QORParseUtils::extractString(data, "tricky");
    // One sentence string, or a list of them; a string is not split at commas here.
    const Dynamic text = QORParseUtils::field(data, "text");
    std::vector<std::string> strings;
    if (text.isString()) {
        strings.push_back(text.asString());
    } else if (text.isArray()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text.get(i).isString()) strings.push_back(text.get(i).asString());
    }
    sentences.reset();
    // Leaves the sentences null rather than empty, so that Trickys keeps the word's demo
    // sentences.
    if (strings.empty()) return;
    sentences.emplace();
    for (const auto& s : strings) sentences->push_back(qorkit::make<phonics::SentenceData>(Dynamic(s)));
}

void TrickysProperties::link(data::DataLibrary& library) {
    BaseData::link(library);
    if (!_trickyId) return;
    tricky = library.get<trickys::TrickyData>(*_trickyId);
    // Dropping the id makes a later link return early and keep the record found here.
    _trickyId.reset();
}

}  // namespace kqcore::world::missions
