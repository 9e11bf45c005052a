/*
 * Builds a race pad in layers, the float graphic behind and the GPC bubble in front, both as
 * children so that they travel with the pad.
 */
#include "kqcore/games/race/Pad.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/BubbleView.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/IFont.h"

namespace kqcore::games::race {

void Pad::init(qorkit::assets::QORAssetLibrary* library) {
    correctPad = false;
    GPCPad::init(qorkit::Ref<qorkit::RefCounted>());
    if (visual) {
        visual->set_anchor(0);
        visual->stop();
    }
    bubble = qorkit::make<phonics::BubbleView>(nullptr);
    // Without a library the float is still made, only with no graphic, so the child structure
    // stays the same.
    base = qorkit::make<qorkit::QORObject>(library ? library->getGraphic(PROP) : nullptr);
    addObject(base.get());
    base->move(0, -50);
    base->set_zIndex(-2);
    addObject(bubble.get());
    bubble->set_zIndex(10);
}

}  // namespace kqcore::games::race
