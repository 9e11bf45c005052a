/*
 * Groups the offered parts into one spinner per category and shows one spinner at a time, chosen
 * by a row of category buttons. Selection flows outwards: a spinner's index change is turned back
 * into part data and passed to onPartSelected. Scrolling comes from three sources: the arrows, and
 * the drags and taps that update() reads from the pointer. Indices tie it together, as buttons
 * match _editablePartCategories and bubbles match their spinner's objects by position, so those
 * orders must stay in step.
 */
#include "kqcore/ui/CustomiseMonsterParts.h"

#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/ui/ObjectSpinner.h"
#include "kqcore/ui/PartBubble.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/ui/QORUIEvent.h"

#include <cmath>
#include <limits>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

namespace {
// Marks "no press recorded" in _inputDownAt.x; no real pointer position equals it.
constexpr double kNoPress = -std::numeric_limits<double>::infinity();
double nearest(double p) { return std::floor(p + 0.5); }
}  // namespace

// The order here is the left-to-right order of the category buttons. The ids must equal the parts'
// slot names, as build() uses them to sort parts into spinners.
const std::vector<CustomisablePartInfo>& CustomiseMonsterParts::CORE_PARTS_INFO() {
    static const std::vector<CustomisablePartInfo> info{
        {"arm", "kqcore/assets/customisation/images/icon-arms.png", NARR_ARM, -50},
        {"face", "kqcore/assets/customisation/images/icon-face.png", NARR_FACE, 100},
        {"bodyupper", "kqcore/assets/customisation/images/icon-upper.png", NARR_UPPER, 80},
        {"bodylower", "kqcore/assets/customisation/images/icon-lower.png", NARR_LOWER, -70},
        {"leg", "kqcore/assets/customisation/images/icon-legs.png", NARR_LEG, -100},
        {"topsides", "kqcore/assets/customisation/images/icon-horns.png", NARR_HORNS, 160},
    };
    return info;
}

CustomiseMonsterParts::CustomiseMonsterParts() : _inputDownAt(kNoPress, 0) {}

CustomiseMonsterParts::~CustomiseMonsterParts() = default;

void CustomiseMonsterParts::init(const Parts& parts, std::optional<CustomisePartsLayoutSettings> settings) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _editablePartCategories = CORE_PARTS_INFO();
    build(parts, CORE_PARTS_INFO(), settings.value_or(CustomisePartsLayoutSettings()));
}

void CustomiseMonsterParts::build(const Parts& parts, const std::vector<CustomisablePartInfo>& categories,
                                  const CustomisePartsLayoutSettings& settings) {
    std::map<std::string, const CustomisablePartInfo*> byId;
    // The map points into categories, which is fine because it is used only within this call.
    for (const CustomisablePartInfo& c : categories) byId[c.id] = &c;
    for (const Ref<monster::MonsterPartData>& part : parts) {
        // Parts without a slot, or with one that is not among the categories, are left out of the
        // widget.
        if (!part || !part->part) continue;
        auto category = byId.find(*part->part);
        if (category == byId.end()) continue;
        Ref<PartBubble> bubble = qorkit::make<PartBubble>(settings.partBubbleRadius, part);
        // The lookup inserts an empty reference for a new category, which the next lines fill, so
        // a spinner exists only where at least one part was offered.
        Ref<ObjectSpinner>& spinner = _spinnersByPart[*part->part];
        if (!spinner) {
            spinner = qorkit::make<ObjectSpinner>(settings.spinnerRadius, category->second->spinnerCurveOffset, 7,
                                                  settings.partBubbleRadius);
            // The spinners belong to this widget, so the callback never outlives it.
            spinner->onSelectedIndexChange = [this](ObjectSpinner* s, int i) { selectedIndexChanged(s, i); };
        }
        // Taken before the bubble is added, so it equals the bubble's place in spinner->objects
        // and can be used as a scroll position.
        bubble->index = static_cast<int>(spinner->objects.size());
        // Taps and drags on bubbles are handled in update(), which plays its own pop, so the
        // button feedback is turned off.
        bubble->animateHover = false;
        bubble->animateActivate = false;
        spinner->addObjectToSpinner(bubble);
    }
    const double r = settings.categoryButtonsRadius, s = settings.categoryButtonsSpacing;
    const double n = double(categories.size());
    // Centres the row on x 0; x is the first button's centre. With r 40, s 10 and 6 categories the
    // row is 530 wide, so x starts at 40 - 265 = -225, steps by 90 and ends at 225.
    double x = r - (2 * r * n + s * (n - 1)) / 2;
    for (std::size_t i = 0; i < categories.size(); ++i, x += 2 * r + s) {
        Ref<RoundButton> b = qorkit::make<RoundButton>(r, 1, qorkit::assets::QORAssets::getGraphic(categories[i].icon), 0u,
                                                       UIConsts::COLOR_FOREGROUND, UIConsts::COLOR_BACKGROUND);
        b->index = static_cast<int>(i);
        b->get_onActivate().connect([this](QORUIEvent* e) { categoryButtonActivated(e); });
        b->get_onEnter().connect([this](QORUIEvent* e) { categoryButtonEnter(e); });
        b->setPosition(x, settings.categoryButtonsPosY);
        _categoryButtons.push_back(b);
        add(b);
    }
    for (int i = 0; i < 2; ++i) {
        Ref<RoundButton> arrow = qorkit::make<RoundButton>(double(settings.navButtonsRadius), 1);
        arrow->set_zIndex(100);
        arrow->get_onActivate().connect([this](QORUIEvent* e) { navButtonActivated(e); });
        // Index 0 is the left arrow and 1 the right; navButtonActivated() reads the direction from
        // it.
        arrow->index = i;
        // There is nothing to scroll yet; setCurrentPartCategory() fades the arrows in with the
        // first spinner.
        arrow->set_alpha(0);
        const double ax = settings.spinnerRadius + 50;
        arrow->setPosition(i == 0 ? -ax : ax, 0);
        arrow->set_icon(qorkit::assets::QORAssets::getGraphic(std::string(UIConsts::ICON_ARROW_LEFT)));
        // Both arrows use the left-pointing image, mirrored here for the right one.
        if (i == 1) arrow->iconVisual->set_flipHorizontal(true);
        arrow->iconVisual->setSize(settings.navButtonsRadius, settings.navButtonsRadius, true);
        add(arrow);
        _navButtons.push_back(arrow);
    }
}

void CustomiseMonsterParts::setSpinnersToMatchAppearanceOfMonster(const monster::MonsterData& data) {
    for (const std::string& slot : monster::MonsterData::CORE_BODY_PARTS())
        if (Ref<monster::MonsterPartData> part = data.getPart(slot)) setCurrentPartForPartId(slot, part.get());
}

void CustomiseMonsterParts::setCurrentPartForPartId(const std::string& slot, const monster::MonsterPartData* part) {
    auto found = _spinnersByPart.find(slot);
    if (found == _spinnersByPart.end()) return;
    ObjectSpinner& spinner = *found->second;
    for (const Ref<qorkit::QORObject>& o : spinner.objects) {
        auto* bubble = dynamic_cast<PartBubble*>(o.get());
        // Compared by identity, not by content: the monster must hold the same part object that
        // was offered to build(). Without a match the spinner keeps its position.
        if (bubble && bubble->data.get() == part) {
            spinner.setScrollPosition(bubble->index);
            return;
        }
    }
}

void CustomiseMonsterParts::activateCategoryButtonWithIndex(int index) {
    for (std::size_t k = 0; k < _categoryButtons.size(); ++k) {
        const bool chosen = static_cast<int>(k) == index;
        _categoryButtons[k]->set_selected(chosen);
        // The chosen category's button stops taking input until another is chosen. An index
        // outside the row deselects them all and leaves the current spinner showing.
        _categoryButtons[k]->set_interactionEnabled(!chosen);
    }
    if (index >= 0 && index < static_cast<int>(_editablePartCategories.size()))
        setCurrentPartCategory(_editablePartCategories[std::size_t(index)].id);
}

void CustomiseMonsterParts::categoryButtonActivated(QORUIEvent* event) {
    if (event && event->target) activateCategoryButtonWithIndex(event->target->index);
}

void CustomiseMonsterParts::setCurrentPartCategory(const std::string& id) {
    auto found = _spinnersByPart.find(id);
    if (found == _spinnersByPart.end()) {
        // No part of this category was offered: there is no spinner to show.
        Log::warn("No parts to show for the category " + id);
        return;
    }
    Ref<ObjectSpinner> spinner = found->second;
    // Showing the same spinner again would shrink and remove the one in use.
    if (spinner == _currentSpinner) return;
    if (Ref<ObjectSpinner> old = _currentSpinner) {
        QORAnimator::start(0.5, 0.0);
        old->setScale(0, 0);
        // The completion holds its own reference, so the old spinner lives until it has shrunk
        // away.
        QORAnimator::end([old] { old->kill(); });
        // Outside a world no tween would finish, so the old spinner is removed at once.
        if (!old->world) old->kill();
    }
    _currentSpinner = spinner;
    // The spinner may have been left between two items when it was last shown, so it is settled on
    // a whole position before it appears.
    spinner->setScrollPosition(nearest(spinner->scrollPosition));
    spinner->setScale(0, 0);
    // Added at scale 0 before the animator block opens, so it grows from nothing to full size.
    add(spinner);
    QORAnimator::start(0.5, 0.0);
    spinner->setScale(1, 1);
    for (const Ref<RoundButton>& arrow : _navButtons) arrow->set_alpha(1);
    QORAnimator::end();
}

void CustomiseMonsterParts::categoryButtonEnter(QORUIEvent* event) {
    if (!onCategoryEnter || !event || !event->target) return;
    const int i = event->target->index;
    // The pointer refers into _editablePartCategories, so a receiver must not keep it beyond this
    // widget. An index outside the list is reported as null.
    onCategoryEnter(i >= 0 && i < static_cast<int>(_editablePartCategories.size()) ? &_editablePartCategories[std::size_t(i)]
                                                                                    : nullptr);
}

void CustomiseMonsterParts::navButtonActivated(QORUIEvent* event) {
    // Presses during a scroll are ignored, so a step starts from a settled position.
    if (!_currentSpinner || _currentSpinner->get_animating() || !event || !event->target) return;
    const double step = event->target->index == 0 ? -1 : 1;
    // From position 3 the left arrow goes to 2 and the right one to 4.
    _currentSpinner->setScrollPosition(nearest(_currentSpinner->scrollPosition) + step, 0.3);
}

void CustomiseMonsterParts::selectedIndexChanged(ObjectSpinner* spinner, int index) {
    if (!onPartSelected || !spinner || index < 0 || index >= static_cast<int>(spinner->objects.size())) return;
    if (auto* bubble = dynamic_cast<PartBubble*>(spinner->objects[std::size_t(index)].get())) onPartSelected(bubble->data);
}

void CustomiseMonsterParts::update(double dt) {
    QORObject::update(dt);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (!pointer || !_currentSpinner) return;
    const qorkit::geom::QORVector2D& at = *pointer->position;
    ObjectSpinner& spinner = *_currentSpinner;
    if (!spinner.get_animating()) {
        // A press counts only if it starts on the spinner or one of its children, so one that
        // begins elsewhere cannot turn into a drag.
        if (pointer->get_justDown() && (spinner.hitTest(at) || spinner.getChildUnder(at))) {
            _inputDownAt.set(at.x, at.y);
        } else if (_inputDownAt.x != kNoPress && std::fabs(_inputDownAt.x - at.x) > 10) {
            _draggingSpinner = true;
        }
        if (_draggingSpinner) spinner.scrollBy(pointer->delta->x);
    }
    if (!pointer->get_justUp() || _inputDownAt.x == kNoPress) return;
    if (_draggingSpinner) {
        // A released drag glides to the closest item instead of stopping between two.
        spinner.setScrollPosition(nearest(spinner.scrollPosition), 0.2);
    } else {
        qorkit::QORObject* tapped = nullptr;
        // Bubbles can overlap, so the hit one with the highest z-index wins. Objects without a
        // parent are not on display and are skipped.
        for (const Ref<qorkit::QORObject>& o : spinner.objects)
            if (o->parent && (o->hitTest(at) || o->getChildUnder(at)) && (!tapped || o->get_zIndex() > tapped->get_zIndex()))
                tapped = o.get();
        if (tapped) {
            Audio::pop();
            // The tapped object's state is used as its offset in steps from the current position:
            // at position 4, a state of -2 scrolls to 2.
            spinner.setScrollPosition(nearest(spinner.scrollPosition) + tapped->state, 0.5);
        }
    }
    // Both are cleared together, so the next press starts afresh as a possible tap.
    _inputDownAt.set(kNoPress, 0);
    _draggingSpinner = false;
}

}  // namespace kqcore::ui
