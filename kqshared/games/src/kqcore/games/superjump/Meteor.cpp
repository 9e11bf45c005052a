/*
 * Joins a rock picture and a bubble in one object. The learning data is kept in the bubble alone:
 * set_data passes it on and get_data reads it back, so init must have made the bubble first.
 */
#include "kqcore/games/superjump/Meteor.h"

#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/IFont.h"

namespace kqcore::games::superjump {

Meteor::Meteor() = default;
Meteor::~Meteor() = default;

void Meteor::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    QORObject::init(graphic);
    bubble = qorkit::make<phonics::BubbleView>(nullptr);
    addObject(bubble.get());
}

const qorkit::Ref<phonics::BaseLearningData>& Meteor::get_data() const { return bubble->data; }

const qorkit::Ref<phonics::BaseLearningData>& Meteor::set_data(const qorkit::Ref<phonics::BaseLearningData>& value) {
    bubble->setContent(value);
    return bubble->data;
}

void Meteor::update(double dt) {
    QORObject::update(dt);
    // Turns the picture rather than the object, which would turn the bubble with it.
    if (visual) visual->set_rotation(visual->get_rotation() + spinSpeed * dt);
}

}  // namespace kqcore::games::superjump
