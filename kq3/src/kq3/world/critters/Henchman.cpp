/*
 * Builds a phonics carrier that shows the goblin clip from the level cache. Registration lets the
 * class be made by name, bare or with a content and a view type, and each route ends in the
 * two-argument init, which passes clip, content and size to PhonicsCarrier and then places the
 * view.
 */
#include "kq3/world/critters/Henchman.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

using qorkit::Dynamic;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Henchman>(Henchman::kClassName, objects::PhonicsCarrier::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // Only a reference is taken as content; an empty list or another
                              // kind of value gives a null content.
                              Ref<kqcore::phonics::BaseLearningData> content =
                                  !a.empty() && a[0].isRef() ? a[0].asRef<kqcore::phonics::BaseLearningData>() : nullptr;
                              return Ref<qorkit::RefCounted>(qorkit::make<Henchman>(content, a.size() > 1 ? a[1] : Dynamic()));
                          }));

Henchman::Henchman() = default;
Henchman::~Henchman() = default;

void Henchman::init() { init(nullptr, Dynamic()); }

void Henchman::init(const Ref<kqcore::phonics::BaseLearningData>& content, const Dynamic& viewType) {
    PhonicsCarrier::init(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"), content, viewType,
                         VIEW_SIZE, VIEW_SIZE);
    // Moved there when the henchman enters a world.
    viewPosition.set(VIEW_X, VIEW_Y);
}

}  // namespace kq3::world::critters
