#include "kqcore/games/dash/DashProperties.h"

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/support/QORDynamicData.h"

namespace kqcore::games::dash {

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DashProperties>(DashProperties::kClassName,
                                                                    AdventureProperties::kClassName)
                          .dynamicFactory());
}  // namespace

void DashProperties::unarchive(const qorkit::Dynamic& data) {
    AdventureProperties::unarchive(data);
    const qorkit::support::QORDynamicData fields(data);
    backgroundColor = fields.getInt("background_color", false, backgroundColor);
    objectCount = fields.getInt("object_count", false, objectCount);
    longIntro = fields.getBool("long_intro", false, false);
}

}  // namespace kqcore::games::dash
