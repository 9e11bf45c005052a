/*
 * Puts a half-size text view on the flag picture, as its child, so the letters move with the flag.
 */
#include "kq3/world/galaxy/GPCFlag.h"

#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "qorkit/text/IFont.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"

namespace kq3::world::galaxy {

GPCFlag::GPCFlag() = default;
GPCFlag::~GPCFlag() = default;

void GPCFlag::init(const std::optional<std::string>& text) {
    QORObject::init(qorkit::assets::QORAssets::getGraphic(std::string(FLAG), "level_cache"));
    if (visual) visual->set_anchor(3);
    // The view gets no learning data here; what it shows comes from the optional text alone.
    _gpcView = qorkit::make<kqcore::phonics::BaseView>(qorkit::Ref<kqcore::phonics::BaseLearningData>());
    _gpcView->set_text(text);
    _gpcView->setScale(0.5, 0.5);
    _gpcView->setPosition(28, -56);
    add(_gpcView.get());
}

}  // namespace kq3::world::galaxy
