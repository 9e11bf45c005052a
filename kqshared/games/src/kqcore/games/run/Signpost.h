// The signpost at a running track's junction: a post with an arrow up and to the right and one down
// and to the right, each carrying a bubble with the option of its branch. The bubbles' text stays
// level although the arrows are tilted.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::phonics {
class BaseLearningData;
class BaseView;
class BubbleView;
}  // namespace kqcore::phonics

namespace kqcore::games::run {

class Signpost : public qorkit::QORObject {
public:
    static constexpr double ARROW_ANGLE = 0.4;

    Signpost();
    ~Signpost() override;

    qorkit::Ref<phonics::BaseLearningData> top;
    qorkit::Ref<phonics::BaseLearningData> bottom;
    qorkit::Ref<phonics::BubbleView> _topView;
    qorkit::Ref<phonics::BubbleView> _bottomView;

    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& postAsset, const qorkit::Ref<qorkit::RefCounted>& arrowAsset);

    // An arrow turned by `angle` carrying the view, whose own turn cancels the arrow's.
    static qorkit::Ref<qorkit::QORObject> createArrowForBaseView(const qorkit::Ref<phonics::BaseView>& view,
                                                                const qorkit::Ref<qorkit::RefCounted>& arrowAsset,
                                                                double angle);
    const qorkit::Ref<phonics::BaseLearningData>& set_top(const qorkit::Ref<phonics::BaseLearningData>& option);
    const qorkit::Ref<phonics::BaseLearningData>& set_bottom(const qorkit::Ref<phonics::BaseLearningData>& option);
};

}  // namespace kqcore::games::run
