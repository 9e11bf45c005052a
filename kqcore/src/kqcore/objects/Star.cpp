/*
 * Ignores the graphic passed in and shows the picture at Content::starImagePath, fetched with
 * "level_cache".
 */
#include "kqcore/objects/Star.h"

#include "kqcore/Content.h"
#include "qorkit/assets/QORAssets.h"

namespace kqcore::objects {

void Star::init(const qorkit::Ref<qorkit::RefCounted>&) {
    QORObject::init(qorkit::assets::QORAssets::getGraphic(std::string(Content::starImagePath), std::string("level_cache")));
}

}  // namespace kqcore::objects
