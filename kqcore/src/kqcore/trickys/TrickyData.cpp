/*
 * Fills a creature's record from parsed data and links it to its word, which has to be known to
 * Phonics by then.
 */
#include "kqcore/trickys/TrickyData.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"

#include "qorkit/helpers/QORParseUtils.h"

namespace kqcore::trickys {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TrickyData>("kqcore.trickys.TrickyData",
                                                               data::BaseData::kClassName)
                          .factory());

TrickyData::TrickyData() = default;
TrickyData::~TrickyData() = default;

void TrickyData::unarchive(const qorkit::Dynamic& data) {
    const std::string name = *QORParseUtils::extractString(data, "word");
    // The prefix is added to the id only: "the" becomes "tricky_the", while the word lookup below
    // uses the bare name.
    id = kIdPrefix + name;
    upper = *QORParseUtils::extractString(data, "upper");
    lower = *QORParseUtils::extractString(data, "lower");
    wings = *QORParseUtils::extractString(data, "wings");
    // These four stay without a value when absent, and Tricky then skips the part.
    eyes = QORParseUtils::extractString(data, "eyes", false);
    mouth = QORParseUtils::extractString(data, "mouth", false);
    hat = QORParseUtils::extractString(data, "hat", false);
    under = QORParseUtils::extractString(data, "under", false);
    word = Phonics::getWord(name);
    isSighty = QORParseUtils::extractBool(data, "sighty", false, false);
    // Thrown after the other fields are filled, so a record whose unarchive failed is only partly
    // usable; one that returned normally has a word.
    if (!word) throw qorkit::Error("Attempt to create sight word data with undefined word " + name);
}

}  // namespace kqcore::trickys
