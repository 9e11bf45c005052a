/*
 * Assembles the post, two tilted arrows and their text bubbles, then swaps the bubbles' content as
 * options are set. init builds both arrows through createArrowForBaseView and keeps the two views,
 * which the setters write to, so init has to run before either setter.
 */
#include "kqcore/games/run/Signpost.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::games::run {

using qorkit::Ref;

Signpost::Signpost() = default;
Signpost::~Signpost() = default;

void Signpost::init(const Ref<qorkit::RefCounted>& postAsset, const Ref<qorkit::RefCounted>& arrowAsset) {
    QORObject::init(postAsset);
    if (visual) visual->set_anchor(9);
    const double h = visual ? visual->bounds.height : 0;
    _topView = qorkit::make<phonics::BubbleView>(nullptr, phonics::BaseView::CONTENT_TEXT, 55.0);
    // With y growing downwards, the negative angle points this arrow up to the right, and the
    // negative offset places it above the lower one.
    Ref<QORObject> upper = createArrowForBaseView(_topView, arrowAsset, -ARROW_ANGLE);
    upper->setScale(1.25);
    upper->setPosition(50, -0.75 * h);
    addObject(upper.get());
    _bottomView = qorkit::make<phonics::BubbleView>(nullptr, phonics::BaseView::CONTENT_TEXT, 55.0);
    Ref<QORObject> lower = createArrowForBaseView(_bottomView, arrowAsset, ARROW_ANGLE);
    lower->setScale(1.25);
    lower->setPosition(50, 0.75 * h);
    addObject(lower.get());
}

Ref<qorkit::QORObject> Signpost::createArrowForBaseView(const Ref<phonics::BaseView>& view,
                                                       const Ref<qorkit::RefCounted>& arrowAsset, double angle) {
    view->set_rotation(-angle);
    // The "s" is only a first content; set_top and set_bottom replace it with the branch's option.
    view->setContent(Phonics::getGPC(std::string("s")), phonics::BaseView::CONTENT_TEXT);
    view->setPosition(50, 0);
    if (qorkit::text::QORTextVisual* text = view->get_textVisual()) text->set_textSize(60);
    Ref<QORObject> arrow = qorkit::make<QORObject>(arrowAsset);
    // The view already holds -angle, so this gives the arrow +angle. For the upper arrow the view
    // has 0.4 and the arrow -0.4, which add up to 0 and leave the text level.
    arrow->set_rotation(-view->get_rotation());
    arrow->addObject(view.get());
    return arrow;
}

const Ref<phonics::BaseLearningData>& Signpost::set_top(const Ref<phonics::BaseLearningData>& option) {
    _topView->setContent(option, phonics::BaseView::CONTENT_TEXT);
    return top = option;
}

const Ref<phonics::BaseLearningData>& Signpost::set_bottom(const Ref<phonics::BaseLearningData>& option) {
    _bottomView->setContent(option, phonics::BaseView::CONTENT_TEXT);
    return bottom = option;
}

}  // namespace kqcore::games::run
