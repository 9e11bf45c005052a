// The part bubble's picture and record.
#include "kqui/PartBubble.h"

#include "kqcore/monster/MonsterPartData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PartBubble>("kqui.PartBubble", "kqui.RoundButton")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto at = [&](std::size_t i) { return i < a.size() ? a[i] : Dynamic(); };
                              return Ref<RefCounted>(make<PartBubble>(qorkit::ClassRegistry::numberArg(a, 0),
                                                                      at(1).asRef<kqcore::monster::MonsterPartData>(),
                                                                      at(2).asRef(), at(3)));
                          }));

// Builds a new object on each call, so changing one result does not affect other bubbles.
Dynamic PartBubble::DEFAULT_STYLE() { return Dynamic::object({{"outlineWidth", 0}, {"fillColor", 0xFF4B88A7u}}); }

PartBubble::PartBubble() = default;
PartBubble::~PartBubble() = default;

void PartBubble::init(double radius, const Ref<kqcore::monster::MonsterPartData>& part, const Ref<RefCounted>& image,
                      const Dynamic& style) {
    // data stays empty while the base class initialises and receives the part afterwards, so a
    // record from before is not visible during setup.
    data.reset();
    const Ref<RefCounted> picture =
        image ? image : qorkit::assets::QORAssets::getGraphic(std::string(PART_NONE), "customisation");
    // A given style replaces the default whole; keys it lacks are not filled in from
    // DEFAULT_STYLE.
    RoundButton::init(radius, picture, style.isNullOrUndefined() ? DEFAULT_STYLE() : style);
    data = part;
}

}  // namespace kqui
