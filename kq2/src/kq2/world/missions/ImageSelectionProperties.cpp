/*
 * Turns the raw data of one mission into sentence objects and plain values. Work runs in two
 * steps: unarchive reads the fields and builds the surprise, then link passes the data library on
 * to that surprise. Registration with a factory lets the class registry create the type by its
 * name.
 */
#include "kq2/world/missions/ImageSelectionProperties.h"

#include "kqcore/phonics/SentenceData.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world::missions {

using kqcore::phonics::SentenceData;
using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ImageSelectionProperties>(ImageSelectionProperties::kClassName,
                                                                              kqcore::data::BaseData::kClassName)
                          .factory());

namespace {
Ref<SentenceData> sentence(const std::string& text) {
    Ref<SentenceData> s = qorkit::make<SentenceData>();
    s->unarchiveWithString(text);
    return s;
}
}  // namespace

ImageSelectionProperties::ImageSelectionProperties() = default;
ImageSelectionProperties::~ImageSelectionProperties() = default;

void ImageSelectionProperties::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    correct = sentence(*QORParseUtils::extractString(data, "correct"));
    // Clearing first makes a second unarchive replace the distractors instead of adding to them.
    incorrect.clear();
    const Dynamic others = QORParseUtils::extractArray_String(data, "incorrect", true);
    // Entries that are not strings are skipped, so a list of "a", 3 and "b" yields two sentences.
    if (others.isArray())
        for (const Dynamic& e : others.asArray())
            if (e.isString()) incorrect.push_back(sentence(e.asString()));
    if (std::optional<std::string> r = QORParseUtils::extractString(data, "recipient", false)) recipient = sentence(*r);
    text = QORParseUtils::extractString(data, "goal");
    Dynamic s = QORParseUtils::field(data, "surprise");
    if (!s.isNullOrUndefined()) surprise = qorkit::make<kqcore::world::WorldObjectData>(s);
    reminder = QORParseUtils::extractBool(data, "reminder", false, false);
}

void ImageSelectionProperties::link(kqcore::data::DataLibrary& library) {
    BaseData::link(library);
    // The surprise is optional and stays null when the data names none.
    if (surprise) surprise->link(library);
}

}  // namespace kq2::world::missions
