/*
 * Reads one balloon of a message book from its archived form, looking its word up by text in the
 * shared phonics content.
 */
#include "kq3/world/objects/BalloonData.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/WordData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BalloonData>(BalloonData::kClassName, kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

BalloonData::BalloonData() = default;
BalloonData::~BalloonData() = default;

void BalloonData::unarchive(const qorkit::Dynamic& data) {
    BaseData::unarchive(data);
    word = kqcore::Phonics::getWord(QORParseUtils::extractString(data, "word"));
    qorkit::Ref<qorkit::geom::QORVector2D> at = QORParseUtils::extractVector2D(data, "position");
    // The offset is stored as it is, and the book adds its own position later: (50, -80) in a book
    // at (300, 200) means (350, 120).
    position.set(at->x, at->y);
}

}  // namespace kq3::world::objects
