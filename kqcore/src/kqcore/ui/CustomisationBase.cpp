/*
 * Sets up the monster that the customisation screens share and wires their buttons to overridable
 * handlers. init() keeps the monster data and builds a visual from it, wrapped in an object that
 * subclasses can move and scale as a whole. Part buttons are returned to the caller unplaced,
 * whereas the back button is added and positioned here.
 */
#include "kqcore/ui/CustomisationBase.h"

#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/RoundButton.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::ui::QORUIEvent;

CustomisationBase::CustomisationBase() = default;

CustomisationBase::~CustomisationBase() = default;

void CustomisationBase::init(const Ref<monster::MonsterData>& data) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _monsterData = data;
    _monsterVisual = qorkit::make<monster::MonsterVisual>(data, 4);
    _monster = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(_monsterVisual));
    _monster->visual->set_anchor(6);
    _monster->setScale(3.5, 3.5);
    _monster->visual->play("standing");
    add(_monster);
}

// Empty by default, like the back handler, so a subclass overrides just the presses it uses.
void CustomisationBase::onPartButtonActivate(QORUIEvent*) {}

void CustomisationBase::onBackButtonActivate(QORUIEvent*) {}

std::vector<Ref<RoundButton>> CustomisationBase::createButtonsForParts(
    const std::vector<Ref<monster::MonsterPartData>>& parts) {
    std::vector<Ref<RoundButton>> buttons;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Ref<RoundButton> b = createButtonForPart(parts[i]);
        // The index is the position in parts, so a handler can get from event->target->index back
        // to the part. Null entries get a button too, which keeps the numbering aligned.
        b->index = static_cast<int>(i);
        buttons.push_back(b);
    }
    return buttons;
}

Ref<RoundButton> CustomisationBase::createButtonForPart(const Ref<monster::MonsterPartData>& part) {
    // A null part gives a button without an icon.
    Ref<RoundButton> b = qorkit::make<RoundButton>(40.0, 0, part ? part->getRepresentativeAsset() : nullptr);
    // The buttons are this screen's descendants, so their signals never outlive it.
    b->get_onActivate().connect([this](QORUIEvent* e) { onPartButtonActivate(e); });
    b->get_onEnter().connect([this](QORUIEvent* e) { onPartButtonEnter(e); });
    b->get_onExit().connect([this](QORUIEvent* e) { onPartButtonExit(e); });
    return b;
}

void CustomisationBase::addBackButton() {
    _backButton = qorkit::make<RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(std::string(ICON_BACK)));
    add(_backButton);
    _backButton->setPositionAtAnchor(10, 10, 0, 0);
    _backButton->get_onActivate().connect([this](QORUIEvent* e) { onBackButtonActivate(e); });
}

}  // namespace kqcore::ui
