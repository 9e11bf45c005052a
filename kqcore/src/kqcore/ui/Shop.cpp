/*
 * Sells monster parts for stars, with a try-on before the purchase. init filters the parts and
 * builds the grid of price buttons, the monster and a hidden confirm panel. Pressing a part
 * dresses only the monster's visual and opens the panel; the tick makes the purchase in the
 * monster data and the save, and the cross puts the old look back. _tempAddedPart and
 * _tempRemovedPart carry the pending choice between those steps. The buttons refer to parts by
 * their index in _parts, so that list must keep its order once they exist.
 */
#include "kqcore/ui/Shop.h"

#include "kqcore/Content.h"
#include "kqcore/CoreConsts.h"
#include "kqcore/Game.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/ui/UIConsts.h"
#include "kqcore/ui/UIUtils.h"

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::sys::flash::Draw;
using qorkit::ui::QORUIEvent;

Shop::Shop() = default;

Shop::~Shop() = default;

void Shop::init(const Ref<session::Save>& save, const Parts& parts, double width, double height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _monsterData = save->monster;
    _monsterVisual = qorkit::make<monster::MonsterVisual>(_monsterData, 4);
    _monster = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(_monsterVisual));
    _monster->visual->set_anchor(6);
    _monster->setScale(3.5, 3.5);
    _monster->visual->play("standing");
    add(_monster);
    _save = save;
    _cashSFX = qorkit::assets::QORAssets::getSound(std::string(PATH_SFX_CASH), std::string(CoreConsts::LEVEL_CACHE));
    _starCounter = qorkit::make<StarCounter>();
    add(_starCounter);
    // The counter must hold the saved stars before updatePartsAvailablity runs below, since that
    // compares prices with it.
    _starCounter->set_stars(save->stars);
    addBackButton();
    _parts = filterAndSortPartsForSave(*save, parts);
    // With nothing left to buy, the monster celebrates and no grid is made. _objectScroller then
    // stays null, which is why later code checks it.
    if (_parts.empty()) {
        _monster->visual->play("victory");
        Ref<qorkit::QORScript> script = qorkit::make<qorkit::QORScript>();
        for (const char* narration :
             {NARR_WOW, NARR_BOUGHT_EVERYTHING, NARR_THATS_AMAZING, NARR_YOU_HAVE_BEEN_BUSY, NARR_WELL_DONE_MONSTER}) {
            script->playSound(std::string(narration), 1);
            script->wait(0);
        }
        run(script);
    } else {
        _partButtons = createButtonsForParts(_parts);
        std::vector<Ref<QORObject>> objects(_partButtons.begin(), _partButtons.end());
        _objectScroller = UIUtils::createScrollerForObjects(objects, width * 0.5, height - 200, 100, 130, true, true);
        _objectScroller->setPosition(20, 100);
        add(_objectScroller);
        updatePartsAvailablity();
    }
    _confirmPanel = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(buildConfirmBackground(220, 220, 20)));
    _confirmPanel->set_zIndex(10);
    Ref<QORObject> content = qorkit::make<QORObject>();
    // Moves the content by half the panel's size of 220, so that its children are placed from the
    // top left corner of the box.
    content->setPosition(-110, -110);
    _confirmPanel->add(content);
    _confirmStar = qorkit::make<QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(Content::starImagePath)));
    if (_confirmStar->visual) {
        _confirmStar->visual->setAnchor(0, 0.5);
        _confirmStar->setPosition(_confirmStar->visual->get_width() * 0.5 + 10, 55);
    }
    content->add(_confirmStar);
    _confirmPrice = qorkit::make<qorkit::text::QORText>(std::optional<std::string>(), Content::primaryFont(), 50.0);
    _confirmPrice->textVisual->set_anchor(7);
    const double starWidth = _confirmStar->visual ? _confirmStar->visual->get_width() : 0;
    _confirmPrice->setPosition(_confirmStar->get_position().x + starWidth * 0.5 + 10, _confirmStar->get_position().y);
    _confirmPrice->set_textColor(-1);
    // A first text only; confirmPurchase writes the real price before it opens the panel.
    _confirmPrice->set_text(std::string("40"));
    content->add(_confirmPrice);
    auto icon = [](const char* path) { return qorkit::assets::QORAssets::getGraphic(std::string(path)); };
    _confirmTickButton = qorkit::make<RoundButton>(40.0, 1, icon(UIConsts::ICON_TICK));
    // Half a button plus 10 points, taken to both sides of the middle at 110: a button 80 wide
    // gives d = 50, so the centres are at 60 and 160 with 20 points between them.
    const double d = _confirmTickButton->visual->get_width() * 0.5 + 10;
    _confirmTickButton->setPosition(110 - d, 165);
    _confirmTickButton->get_onActivate().connect([this](QORUIEvent* e) { confirmPanelButtonActivate(e); });
    content->add(_confirmTickButton);
    _confirmCrossButton = qorkit::make<RoundButton>(40.0, 1, icon(UIConsts::ICON_CROSS));
    // Both buttons share one handler, which takes index 0 as the tick and anything else as cancel.
    _confirmCrossButton->index = 1;
    _confirmCrossButton->setPosition(110 + d, 165);
    _confirmCrossButton->get_onActivate().connect([this](QORUIEvent* e) { confirmPanelButtonActivate(e); });
    content->add(_confirmCrossButton);
    layout(width, height);
    // Besides hiding the panel, this first call attaches it to the shop.
    setConfirmPanelVisible(false);
}

// Leaves out null parts, free parts and those already in the inventory, then sorts the rest from
// cheap to expensive. The list passed in is not changed.
Shop::Parts Shop::filterAndSortPartsForSave(const session::Save& save, const Parts& parts) {
    Parts forSale;
    for (const Ref<monster::MonsterPartData>& p : parts)
        if (p && p->cost > 0 && save.getNumberInInventory(p) == 0) forSale.push_back(p);
    // Parts of equal cost keep their order.
    std::stable_sort(forSale.begin(), forSale.end(),
                     [](const Ref<monster::MonsterPartData>& a, const Ref<monster::MonsterPartData>& b) {
                         return a->cost < b->cost;
                     });
    return forSale;
}

std::vector<Ref<RoundButton>> Shop::createButtonsForParts(const Parts& parts) {
    std::vector<Ref<RoundButton>> buttons;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Ref<RoundButton> b = qorkit::make<RoundButton>(40.0, 0, parts[i]->getRepresentativeAsset());
        b->get_onActivate().connect([this](QORUIEvent* e) { onPartButtonActivate(e); });
        Ref<qorkit::text::QORText> price = qorkit::make<qorkit::text::QORText>(
            std::optional<std::string>(std::to_string(parts[i]->cost)), Content::primaryFont(), 30.0, -1, 0x000000);
        price->textVisual->set_anchor(5);
        price->setPosition(0, 40);
        b->add(price);
        // Links the button to its part: the press handler and updatePartsAvailablity both look up
        // _parts with this index.
        b->index = static_cast<int>(i);
        buttons.push_back(b);
    }
    return buttons;
}

void Shop::addBackButton() {
    _backButton = qorkit::make<RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(std::string(UIConsts::ICON_BACK)));
    add(_backButton);
    _backButton->setPositionAtAnchor(10, 10, 0, 0);
    _backButton->get_onActivate().connect([this](QORUIEvent* e) { onBackButtonActivate(e); });
}

// Needs the objects made by init. At a width of 800 the monster stands at x = 600 and the confirm
// panel at 200, over the half that holds the grid; without parts for sale the monster moves to the
// middle, 400.
void Shop::layout(double width, double height) {
    _starCounter->setPositionAtAnchor(width * 0.5, 10, 0.5, 0, true);
    _monster->setPositionAtAnchor(_parts.empty() ? width * 0.5 : width * 0.75, height * 0.5, 0.5, 0.5);
    _confirmPanel->setPosition(width * 0.25, height * 0.5);
}

Ref<Draw> Shop::buildConfirmBackground(double w, double h, double r) {
    Ref<Draw> d = qorkit::make<Draw>(0xFFFFFFFFu, 5.0, UIConsts::COLOR_BACKGROUND);
    d->rectangle(0, 0, w, h, r);
    // Handle length for a quarter circle drawn as a cubic curve, about 0.5523 times the radius: r
    // = 20 gives roughly 11.05, so the first corner's handles lie 8.95 points from the corner of
    // the box.
    const double k = r * 1.65685424949 / 3;
    // Paints the upper half in the background colour as a band behind the star and the price, with
    // rounded top corners and a straight lower edge at half the height.
    d->fillColor(UIConsts::COLOR_BACKGROUND, 1);
    d->lineColor(0);
    d->lineWidth(0);
    d->beginPath(0, h * 0.5);
    d->lineTo(0, r);
    d->curveTo(0, r - k, r - k, 0, r, 0);
    d->lineTo(w - r, 0);
    d->curveTo(w - k, 0, w, r - k, w, r);
    d->lineTo(w, h * 0.5);
    d->lineTo(0, h * 0.5);
    d->endPath();
    return d;
}

void Shop::setConfirmPanelVisible(bool visible, bool animate) {
    // Attached once only; a panel that already has a world or a parent is left where it is.
    if (!_confirmPanel->world && !_confirmPanel->parent) add(_confirmPanel);
    const double gridAlpha = visible ? 0.1 : 1, panelAlpha = visible ? 1 : 0;
    // The grid takes no input while the panel is open, so a second part cannot be picked before
    // the first is settled.
    if (_objectScroller) _objectScroller->set_interactionEnabled(!visible);
    if (!animate) {
        if (_objectScroller) _objectScroller->set_alpha(gridAlpha);
        _confirmPanel->set_alpha(panelAlpha);
        return;
    }
    // The starting values are set before the animation block and the targets inside it, so the
    // panel grows from 0.8 to 1 while it fades in.
    _confirmPanel->setScale(0.8, 0.8);
    _confirmPanel->set_alpha(0);
    QORAnimator::start(0.3, 0.0);
    if (_objectScroller) _objectScroller->set_alpha(gridAlpha);
    _confirmPanel->set_alpha(panelAlpha);
    // Set after the alpha calls and right before the scale, so the alpha changes are issued
    // without the bounce.
    QORAnimator::state().easing = qorkit::tween::QOREasing::bounceEaseOut;
    _confirmPanel->setScale(1, 1);
    QORAnimator::end();
}

void Shop::onPartButtonActivate(QORUIEvent* event) {
    if (!event || !event->target) return;
    const int i = event->target->index;
    // The index comes from the event's target, so it is checked against the list before use.
    if (i < 0 || i >= static_cast<int>(_parts.size())) return;
    const Ref<monster::MonsterPartData>& part = _parts[std::size_t(i)];
    // Having exactly the price is enough.
    if (_save->stars < part->cost) return;
    // Picks one of the first two animations at random: a value below 0.5 gives 0, any other below
    // 1 gives 1.
    _monsterVisual->play(_monsterAttentionAnims[std::size_t(std::floor(qorkit::Random::current().next() * 2))]);
    confirmPurchase(part);
}

// Shows the part on the monster without touching the monster data or the save, so cancelling only
// has to restore the visual.
void Shop::confirmPurchase(const Ref<monster::MonsterPartData>& part) {
    _tempAddedPart = part;
    // Remembers what the monster now wears in the same place, or null when there is nothing, so
    // the cross can put it back.
    _tempRemovedPart = _monsterData ? _monsterData->getPart(part->part.value_or("")) : nullptr;
    _monsterVisual->addPart(part.get());
    // The text must be set before its width is measured below.
    _confirmPrice->set_text(std::to_string(part->cost));
    const double sw = _confirmStar->visual ? _confirmStar->visual->get_width() : 0;
    const double pw = _confirmPrice->textVisual->get_width();
    const double W = _confirmPanel->visual->assetBounds.width, H = _confirmPanel->visual->assetBounds.height;
    // Centres the star and the price as one group with 10 points between them: for W = 220, a star
    // 40 wide and a price 60 wide, e is (220 - 110) / 2 = 55 and the price starts at 105.
    const double e = (W - (sw + 10 + pw)) * 0.5;
    _confirmStar->setPosition(e, H * 0.25);
    _confirmPrice->setPosition(e + sw + 10, H * 0.25);
    setConfirmPanelVisible(true, true);
}

void Shop::confirmPanelButtonActivate(QORUIEvent* event) {
    if (event && event->target && event->target->index == 0) {
        if (_tempAddedPart) purchase(_tempAddedPart);
    } else {
        // The tried-on part comes off before the old one goes back, since both belong to the same
        // place on the monster.
        if (_tempAddedPart) _monsterVisual->removePart(_tempAddedPart->part.value_or(""));
        if (_tempRemovedPart) _monsterVisual->addPart(_tempRemovedPart.get());
    }
    // The pending choice ends here in both cases, so nothing is carried over to the next part.
    _tempAddedPart = nullptr;
    _tempRemovedPart = nullptr;
    setConfirmPanelVisible(false);
}

// The part is taken by value on purpose of lifetime: the caller passes _tempAddedPart, which is
// cleared below while the cost and the id are still needed.
void Shop::purchase(Ref<monster::MonsterPartData> part) {
    if (_cashSFX) qorkit::audio::QORAudio::play(_cashSFX, 1, false);
    if (_monsterData) _monsterData->addPart(part);
    _save->addToInventory(part, false, 1);
    _tempRemovedPart = nullptr;
    _tempAddedPart = nullptr;
    // Shows the monster from its data again, which now includes the part, in place of the try-on.
    _monsterVisual->set_data(_monsterData);
    _monsterVisual->play(std::string("flip"));
    // Takes the price from the save and passes the result on to the counter. This comes before the
    // update below, which reads the counter: 100 stars less 40 leave 60, so a part costing 70 is
    // then switched off.
    _starCounter->set_stars(_save->set_stars(_save->stars - part->cost));
    // The purchase is logged only when the shop is in a world that belongs to a Game with
    // analytics.
    if (auto* game = world ? dynamic_cast<Game*>(world->game) : nullptr)
        if (game->analytics) game->analytics->log("shopkeeper_item_purchased", part->id);
    updatePartsAvailablity();
}

void Shop::updatePartsAvailablity() {
    for (const Ref<RoundButton>& b : _partButtons) {
        const Ref<monster::MonsterPartData>& part = _parts[std::size_t(b->index)];
        // A part can be pressed while it is not yet owned and the stars cover its cost, so a part
        // just bought is switched off as well.
        setButtonEnabled(*b, _save->getNumberInInventory(part) == 0 && _starCounter->stars >= part->cost);
    }
}

void Shop::setButtonEnabled(RoundButton& button, bool enabled) {
    button.set_interactionEnabled(enabled);
    // Dims the disc and the icon instead of the whole button, so the price text, a child object,
    // is not given this alpha. A button made without an icon has a null iconVisual, which is
    // skipped.
    for (qorkit::display::QORVisual* v : {button.visual, button.iconVisual}) {
        if (!v) continue;
        v->set_shareOwnerTransform(false);
        v->set_alpha(enabled ? 1 : 0.3);
    }
}

void Shop::onBackButtonActivate(QORUIEvent*) {
    // Leaving is up to whoever set onExit; without it the button does nothing.
    if (onExit) onExit();
}

}  // namespace kqcore::ui
