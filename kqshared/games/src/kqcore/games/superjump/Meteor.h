// A falling meteor that carries a GPC bubble; the rock spins while the bubble stays upright.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::phonics {
class BaseLearningData;
class BubbleView;
}

namespace kqcore::games::superjump {

class Meteor : public qorkit::QORObject {
public:
    qorkit::Ref<phonics::BubbleView> bubble;
    double spinSpeed = 0;  // radians per second

    Meteor();
    ~Meteor() override;
    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    const qorkit::Ref<phonics::BaseLearningData>& get_data() const;
    const qorkit::Ref<phonics::BaseLearningData>& set_data(const qorkit::Ref<phonics::BaseLearningData>& value);
    void update(double dt) override;
};

}  // namespace kqcore::games::superjump
