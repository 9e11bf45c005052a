// Construction, spinners, category and arrow buttons, wearing parts and confirmation of the
// monster-making view.
#include "kqui/CustomiseMonster.h"

#include "kqcore/Narr.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqui/ObjectSpinner.h"
#include "kqui/PartBubble.h"
#include "kqui/RoundButton.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/ui/QORUIEvent.h"

#include <cmath>

namespace kqui {

using kqcore::monster::MonsterData;
using kqcore::monster::MonsterVisual;
using qorkit::Dynamic;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::ui::QORUIEvent;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<CustomiseMonster>("kqui.CustomiseMonster", "qorkit.QORObject")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // Arguments past the end of the list read as null, so a short list
                              // still builds a view. A parts argument that is not an array gives
                              // no parts, and entries that are not part records are dropped.
                              auto at = [&](std::size_t i) { return i < a.size() ? a[i] : Dynamic(); };
                              CustomiseMonster::Parts parts;
                              if (at(1).isArray())
                                  for (const Dynamic& p : at(1).asArray())
                                      if (auto part = p.asRef<kqcore::monster::MonsterPartData>()) parts.push_back(part);
                              return Ref<RefCounted>(make<CustomiseMonster>(
                                  at(0).asRef<MonsterData>(), parts, qorkit::ClassRegistry::numberArg(a, 2),
                                  qorkit::ClassRegistry::numberArg(a, 3), at(4)));
                          }));

namespace {

Dynamic buttonStyle(uint32_t fill) {
    return Dynamic::object({{"outlineWidth", CustomiseMonster::BUTTON_OUTLINE_WIDTH},
                            {"fillColor", fill},
                            {"outlineColor", 0xFF00AAD1u}});
}

Ref<RefCounted> graphic(const char* path) { return qorkit::assets::QORAssets::getGraphic(std::string(path)); }

}  // namespace

// The order here is the order of the category buttons from left to right, and a button's index is
// a position in this list. The ids must match the slot names carried by the parts, or
// buildSpinners finds nothing for the category.
const std::vector<CustomiseMonster::Category>& CustomiseMonster::CORE_PARTS_INFO() {
    static const std::vector<Category> categories = {
        {100, "face", NARR_FACE, ICON_FACE},         {80, "bodyupper", NARR_UPPER, ICON_UPPER},
        {160, "topsides", NARR_HORNS, ICON_HORNS},   {-70, "bodylower", NARR_LOWER, ICON_LOWER},
        {-50, "arm", NARR_ARMS, ICON_ARMS},          {-100, "leg", NARR_LEGS, ICON_LEGS},
    };
    return categories;
}

CustomiseMonster::CustomiseMonster() = default;
CustomiseMonster::~CustomiseMonster() = default;

// Builds the monster, then the spinners and buttons, then the tick and cross. The order matters:
// the parts UI is placed relative to the monster, and the spinners must exist before they can be
// turned to the parts it wears.
void CustomiseMonster::init(const Ref<MonsterData>& data, const Parts& parts, double width, double height,
                            const Dynamic& options) {
    _buttonStyle = buttonStyle(0xFFFFFFFF);
    _buttonSelectedStyle = buttonStyle(0xFFFFFF00);
    QORObject::init(Ref<RefCounted>());
    using qorkit::helpers::QORParseUtils;
    _showIntroOutro = QORParseUtils::extractBool(options, "showIntroOutro", false, false);
    _narration = QORParseUtils::extractBool(options, "narration", false, false);
    _isNewMonster = QORParseUtils::extractBool(options, "isNewMonster", false, false);
    shape = make<qorkit::geom::QORRect>(-width / 2, -height / 2, width, height);

    // Edits go to a copy, so the caller's record stays as it was, and the result is handed over
    // through onConfirm. Without a record the view starts from a new one.
    monsterData = data ? data->copy() : make<MonsterData>();
    _monsterVisual = make<MonsterVisual>(monsterData, 4);
    _monster = make<QORObject>(Ref<RefCounted>(_monsterVisual));
    _monster->visual->set_anchor(6);
    _monster->setScale(MONSTER_SCALE);
    _monster->visual->play("standing");
    addObject(_monster.get());
    _monster->setPosition(0, MONSTER_Y_POSITION);

    const Layout layout;
    _customisePartsUI = make<QORObject>();
    _editablePartCategories = CORE_PARTS_INFO();
    build(*_customisePartsUI, parts, _editablePartCategories, layout);
    // The monster stands at y 40, so the container is at 40 - 130 = -90, and category buttons at
    // 230 inside it appear at 140 in the view.
    _customisePartsUI->setPosition(_monster->get_position().x, _monster->get_position().y - 130);
    // Runs before onPartSelected is set: selectedIndexChanged returns early while it is empty, so
    // lining the spinners up does not put on parts the monster already wears.
    setSpinnersToMatchAppearanceOfMonster(*monsterData);
    addObject(_customisePartsUI.get());

    onPartSelected = [this](const PartRef& part) { partSelected(part); };
    onCategoryEnter = [this](const Category& category) { categoryEnter(category); };

    _tickButton = make<RoundButton>(60.0, graphic(ICON_TICK), _buttonStyle);
    _links.add(_tickButton->get_onActivate().connect([this](QORUIEvent* e) { confirmActivated(e); }));
    addObject(_tickButton.get());
    _crossButton = make<RoundButton>(60.0, graphic(ICON_CROSS), _buttonStyle);
    _links.add(_crossButton->get_onActivate().connect([this](QORUIEvent* e) { cancelActivate(e); }));
    addObject(_crossButton.get());
    // Tick and cross share one spot until confirmation is asked for; the cross stays transparent
    // until setCrossButtonVisible moves them apart.
    _crossButton->set_alpha(0);
    _tickButton->setPosition(0, 290);
    _crossButton->setPosition(0, 290);
}

// Fills _spinnersByPart and adds the category and arrow buttons to the container. The spinners
// themselves are not added here; setCurrentPartCategory adds the chosen one. The categories must
// be the same list as _editablePartCategories, because button indexes are later looked up there.
void CustomiseMonster::build(QORObject& container, const Parts& parts, const std::vector<Category>& categories,
                             const Layout& layout) {
    _spinnersByPart = buildSpinners(parts, categories, layout.partBubbleRadius, layout.spinnerRadius);
    const double r = layout.categoryButtonsRadius, s = layout.categoryButtonsSpacing;
    const double n = double(categories.size());
    // Centres the row on x 0. Six buttons of radius 60 with gaps of 20 are 820 wide, so the first
    // centre is at 60 - 410 = -350 and, in steps of 140, the last is at 350.
    double x = r - (2 * r * n + s * (n - 1)) * 0.5;
    for (std::size_t i = 0; i < categories.size(); ++i, x += 2 * r + s) {
        Ref<RoundButton> b = make<RoundButton>(r, graphic(categories[i].icon.c_str()), buttonStyle(0xFFFFFFFF));
        b->addBackgroundState(1, _buttonSelectedStyle);
        b->setPosition(x, layout.categoryButtonsPosY);
        b->index = int(i);
        _links.add(b->get_onActivate().connect([this](QORUIEvent* e) { categoryButtonActivated(e); }));
        _categoryButtons.push_back(b);
        container.addObject(b.get());
    }
    const double nav = layout.navButtonsRadius;
    for (int i = 0; i < 2; ++i) {
        Ref<RoundButton> b = make<RoundButton>(nav, graphic(ICON_ARROW));
        b->set_zIndex(100);
        _links.add(b->get_onActivate().connect([this](QORUIEvent* e) { navButtonActivated(e); }));
        b->index = i;
        b->set_alpha(0);  // shown with a spinner
        // With a spinner radius of 350 the arrows stand at x -450 and 450. Index 0 is the left
        // one, which navButtonActivated turns into a step of -1.
        b->setPosition(i == 0 ? -(layout.spinnerRadius + 100) : layout.spinnerRadius + 100, 0);
        if (b->iconVisual) {
            // The picture is a left arrow, so the right button shows it mirrored.
            b->iconVisual->set_flipHorizontal(i == 1);
            b->iconVisual->setSize(nav, 2 * nav, true);
            b->iconVisual->setColorInt24(0xFFFFFF, 1);
        }
        // Hides the round background for good, while the button's own alpha is switched with the
        // spinner, so just the arrow is seen.
        b->visual->set_alpha(0);
        _navButtons.push_back(b);
        container.addObject(b.get());
    }
}

// Groups the parts by slot into one spinner each, keeping their order in the list. A null part,
// one without a slot or one whose slot is not among the categories is skipped.
std::map<std::string, Ref<ObjectSpinner>> CustomiseMonster::buildSpinners(const Parts& parts,
                                                                          const std::vector<Category>& categories,
                                                                          double partBubbleRadius, double spinnerRadius) {
    std::map<std::string, const Category*> byId;
    for (const Category& c : categories) byId.emplace(c.id, &c);
    std::map<std::string, Ref<ObjectSpinner>> spinners;
    for (const PartRef& part : parts) {
        if (!part || !part->part) continue;
        auto category = byId.find(*part->part);
        if (category == byId.end()) continue;
        Ref<PartBubble> bubble = buildPartBubble(part, partBubbleRadius);
        Ref<ObjectSpinner>& spinner = spinners[*part->part];
        // A spinner is made when the first part of its slot turns up, so a category without parts
        // has no entry in the map, a case setCurrentPartCategory has to handle.
        if (!spinner) {
            spinner = make<ObjectSpinner>(spinnerRadius, category->second->spinnerCurveOffset, 7, partBubbleRadius);
            spinner->onSelectedIndexChange = [this](ObjectSpinner* who, int index) { selectedIndexChanged(who, index); };
        }
        // Taken before the bubble is added, so it equals the bubble's position: the first gets 0,
        // the second 1.
        bubble->index = int(spinner->objects.size());
        spinner->addObjectToSpinner(bubble);
    }
    return spinners;
}

Ref<PartBubble> CustomiseMonster::buildPartBubble(const PartRef& part, double radius) {
    return make<PartBubble>(radius, part, part->getRepresentativeAsset());
}

Ref<RoundButton> CustomiseMonster::createButtonForPart(const PartRef& part) {
    return make<RoundButton>(40.0, part->getRepresentativeAsset());
}

std::vector<Ref<RoundButton>> CustomiseMonster::createButtonsForParts(const Parts& parts) {
    std::vector<Ref<RoundButton>> buttons;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        buttons.push_back(createButtonForPart(parts[i]));
        buttons.back()->index = int(i);
    }
    return buttons;
}

// A slot the monster has no part for leaves its spinner at its starting position.
void CustomiseMonster::setSpinnersToMatchAppearanceOfMonster(const MonsterData& data) {
    for (const std::string& slot : MonsterData::CORE_BODY_PARTS())
        if (PartRef part = data.getPart(slot)) setCurrentPartForPartId(slot, part);
}

// Looks for the bubble that holds this part and scrolls straight to it. If the slot has no spinner
// or the part is not on offer, nothing moves.
void CustomiseMonster::setCurrentPartForPartId(const std::string& slot, const PartRef& part) {
    auto it = _spinnersByPart.find(slot);
    if (it == _spinnersByPart.end()) return;
    ObjectSpinner& spinner = *it->second;
    for (std::size_t i = 0; i < spinner.objects.size(); ++i) {
        auto* bubble = dynamic_cast<PartBubble*>(spinner.objects[i].get());
        if (bubble && bubble->data == part) {
            spinner.set_scrollPosition(double(i));
            return;
        }
    }
}

// Swaps the arc on show. The old spinner leaves the scene but stays in _spinnersByPart, so its
// scroll position is there when the category is chosen again. Choosing the category already shown
// returns early and does not restart the animation.
void CustomiseMonster::setCurrentPartCategory(const std::string& slot, bool animate) {
    auto it = _spinnersByPart.find(slot);
    const Ref<ObjectSpinner> spinner = it == _spinnersByPart.end() ? Ref<ObjectSpinner>() : it->second;
    if (spinner == _currentSpinner) return;
    if (Ref<ObjectSpinner> old = _currentSpinner) {
        if (animate) {
            qorkit::QORAnimator::start(0.5);
            old->setScale(0);
            // Going back to this category within the half second must not lose its spinner.
            qorkit::QORAnimator::end([this, old] {
                if (old != _currentSpinner) old->kill();
            });
        } else {
            old->kill();
        }
    }
    _currentSpinner = spinner;
    if (!spinner) {
        // A category with no parts on offer shows no arc and no arrows.
        for (const Ref<RoundButton>& b : _navButtons) b->set_alpha(0);
        return;
    }
    // Settles a spinner left between two parts on the nearest one: 2.4 becomes 2 and 2.5 becomes
    // 3.
    spinner->set_scrollPosition(std::floor(spinner->scrollPosition + 0.5));
    _customisePartsUI->addObject(spinner.get());
    if (animate) {
        // The zero scale is set before the animation block opens, so that the change to 1 inside
        // it is what gets animated.
        spinner->setScale(0);
        qorkit::QORAnimator::start(0.5);
    }
    spinner->setScale(1);
    for (const Ref<RoundButton>& b : _navButtons) b->set_alpha(1);
    if (animate) qorkit::QORAnimator::end();
}

// Highlights one button and clears the rest. An index outside the list clears them all but leaves
// the current spinner showing.
void CustomiseMonster::activateCategoryButtonWithIndex(int index) {
    for (std::size_t i = 0; i < _categoryButtons.size(); ++i) _categoryButtons[i]->set_state(int(i) == index ? 1 : 0);
    if (index >= 0 && std::size_t(index) < _editablePartCategories.size())
        setCurrentPartCategory(_editablePartCategories[std::size_t(index)].id, true);
}

void CustomiseMonster::categoryButtonActivated(QORUIEvent* event) {
    if (!event || !event->target) return;
    activateCategoryButtonWithIndex(event->target->index);
    // With the intro option, choosing a category also brings the tick to full opacity.
    if (_showIntroOutro) qorkit::QORObjectAnim(_tickButton->animate(0.3)).alpha(1).end();
}

void CustomiseMonster::categoryButtonEnter(QORUIEvent* event) {
    if (!event || !event->target || !onCategoryEnter) return;
    const int i = event->target->index;
    if (i >= 0 && std::size_t(i) < _editablePartCategories.size()) onCategoryEnter(_editablePartCategories[std::size_t(i)]);
}

// Moves the arc by one part. Presses are ignored while it is still moving, so quick taps do not
// pile up, and before a category with parts is chosen there is nothing to move.
void CustomiseMonster::navButtonActivated(QORUIEvent* event) {
    if (!_currentSpinner || _currentSpinner->get_animating()) return;
    const double step = event && event->target && event->target->index == 0 ? -1 : 1;
    // Rounding first makes the target a whole position: from 2.4 the right arrow goes to 3, not
    // 3.4.
    _currentSpinner->setScrollPosition(std::floor(_currentSpinner->scrollPosition + 0.5) + step, 0.3);
}

// Links the arc to the monster: the index reported by a spinner is turned into its bubble's part
// and passed to onPartSelected. An index outside the spinner's objects is ignored.
void CustomiseMonster::selectedIndexChanged(ObjectSpinner* spinner, int index) {
    if (!onPartSelected || !spinner || index < 0 || std::size_t(index) >= spinner->objects.size()) return;
    if (auto* bubble = dynamic_cast<PartBubble*>(spinner->objects[std::size_t(index)].get())) onPartSelected(bubble->data);
}

void CustomiseMonster::partSelected(const PartRef& part) {
    if (!part) return;
    // The picture and the record are changed together, so what onConfirm receives matches what is
    // seen.
    _monsterVisual->addPart(part.get());
    monsterData->addPart(part);
}

void CustomiseMonster::categoryEnter(const Category& category) {
    playNarration(kqcore::Narr::getSound(category.audio, std::string("level_cache")));
}

// Stops the previous clip first, so that two narrations do not overlap. A handle of 0 means
// nothing to stop, and a null sound just ends the current one.
void CustomiseMonster::playNarration(const Ref<nme::media::Sound>& sound) {
    if (_narrationHandle != 0) qorkit::audio::QORAudio::stop(_narrationHandle);
    _narrationHandle = 0;
    if (sound) _narrationHandle = qorkit::audio::QORAudio::play(sound, 1, false);
}

// State 0 is editing and 1 is waiting for the second press. Without the intro option the first
// press confirms at once; with it, that press shows the cross and moves to state 1, from which
// cancelActivate returns to 0.
void CustomiseMonster::confirmActivated(QORUIEvent*) {
    if (!_showIntroOutro || state != 0) {
        if (onConfirm) onConfirm(monsterData);
        return;
    }
    setCrossButtonVisible(true);
    set_state(1);
}

void CustomiseMonster::cancelActivate(QORUIEvent*) {
    setCrossButtonVisible(false);
    set_state(0);
}

void CustomiseMonster::setCrossButtonVisible(bool visible) {
    _crossButton->set_alpha(visible ? 1 : 0);
    // At 70 either side of the centre, two buttons of radius 60 leave a gap of 140 - 120 = 20.
    _crossButton->setPosition(visible ? 70 : 0, 290);
    _tickButton->setPosition(visible ? -70 : 0, 290);
}

}  // namespace kqui
