/*
 * Reads a placed balloon's optional word and picture, both named by a word's text and looked up in
 * the shared phonics content, after the base class has read its own keys.
 */
#include "kq3/world/objects/BalloonProperties.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BalloonProperties>(BalloonProperties::kClassName,
                                                                       kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

BalloonProperties::BalloonProperties() = default;
BalloonProperties::~BalloonProperties() = default;

void BalloonProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    // A missing key leaves its reference untouched, and Balloon::setProperties skips a null one.
    if (auto text = QORParseUtils::extractString(data, "image", false)) image = kqcore::Phonics::getWord(text);
    if (auto text = QORParseUtils::extractString(data, "word", false)) word = kqcore::Phonics::getWord(text);
}

}  // namespace kq3::world::objects
