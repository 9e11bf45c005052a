/*
 * Loads a planet intro's record, base fields first and then the task sentence, and registers the
 * class with its factory.
 */
#include "kq3/world/missions/IntroProperties.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<IntroProperties>(IntroProperties::kClassName,
                                                                     kqcore::data::BaseData::kClassName)
                          .factory());

IntroProperties::IntroProperties() = default;
IntroProperties::~IntroProperties() = default;

void IntroProperties::unarchive(const qorkit::Dynamic& data) {
    BaseData::unarchive(data);
    // The result is optional, so readers must allow for a record without a sentence.
    text = qorkit::helpers::QORParseUtils::extractString(data, "text", false);
}

}  // namespace kq3::world::missions
