/*
 * Shows a character that senses the monster and passes what it carries to a callback. Every init
 * goes through _show, which sets graphic and detection; the base then reports the monster through
 * monsterEnteredRadius, where missionCheck is called.
 */
#include "kq3/world/critters/WordGameCharacter.h"

#include "kq3/world/objects/PhonicsCarrier.h"
#include "kqcore/monster/Monster.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

using qorkit::Dynamic;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WordGameCharacter>(WordGameCharacter::kClassName,
                                                                       kqcore::world::WorldObject::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // Without a string as first argument the character falls back to the
                              // MS_JUMBLE graphic.
                              const std::string graphic = !a.empty() && a[0].isString() ? a[0].asString()
                                                                                         : std::string(WordGameCharacter::MS_JUMBLE);
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<WordGameCharacter>(
                                  graphic, qorkit::ClassRegistry::numberArg(a, 1), qorkit::ClassRegistry::numberArg(a, 2)));
                          }));

WordGameCharacter::WordGameCharacter() = default;
WordGameCharacter::~WordGameCharacter() = default;

void WordGameCharacter::_show(const std::string& graphicId) {
    WorldObject::init(nullptr);
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(graphicId, "level_cache"));
    set_detector(true);
    detectionRadius = DETECTION_RADIUS;
}

void WordGameCharacter::init(const std::string& graphicId, double x, double y) {
    _show(graphicId);
    // The anchor is set after _show because _show creates the visual. MsJumble calls _show alone
    // and so keeps the anchor it gets there.
    visual->setCustomAnchor(x, y);
}

void WordGameCharacter::monsterEnteredRadius(kqcore::monster::Monster* monster) {
    WorldObject::monsterEnteredRadius(monster);
    // A null monster, empty hands and a load of another type all give null here, so the check only
    // ever receives a real carrier.
    auto* carried = monster ? dynamic_cast<objects::PhonicsCarrier*>(monster->carrying.get()) : nullptr;
    if (carried && missionCheck) missionCheck(carried);
}

}  // namespace kq3::world::critters
