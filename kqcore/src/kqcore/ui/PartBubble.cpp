/*
 * Uses the part's representative asset as the icon, falls back to the PART_NONE picture when the
 * part or its asset is null, and keeps the part in data.
 */
#include "kqcore/ui/PartBubble.h"

#include "kqcore/monster/MonsterPartData.h"

#include "qorkit/assets/QORAssets.h"

namespace kqcore::ui {

void PartBubble::init(double radius, const qorkit::Ref<monster::MonsterPartData>& part) {
    qorkit::Ref<qorkit::RefCounted> icon = part ? part->getRepresentativeAsset() : nullptr;
    if (!icon) icon = qorkit::assets::QORAssets::getGraphic(std::string(PART_NONE));
    RoundButton::init(radius, 0, icon);
    data = part;
}

}  // namespace kqcore::ui
