/*
 * Reads a message book's two optional page texts and its list of balloons, keeping the list's
 * order.
 */
#include "kq3/world/objects/BookProperties.h"

#include "kq3/world/objects/BalloonData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BookProperties>(BookProperties::kClassName,
                                                                    kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

BookProperties::BookProperties() = default;
BookProperties::~BookProperties() = default;

void BookProperties::unarchive(const qorkit::Dynamic& data) {
    text1 = QORParseUtils::extractString(data, "text1", false);
    text2 = QORParseUtils::extractString(data, "text2", false);
    qorkit::Dynamic list = QORParseUtils::field(data, "balloons");
    // Without an array balloonsData stays unset, and Book::added makes no balloons. An empty array
    // gives a set but empty list, with the same result.
    if (!list.isArray()) return;
    balloonsData.emplace();
    for (const qorkit::Dynamic& element : list.asArray()) balloonsData->push_back(qorkit::make<BalloonData>(element));
}

}  // namespace kq3::world::objects
