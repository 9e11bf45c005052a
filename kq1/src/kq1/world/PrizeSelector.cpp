/*
 * Offers a row of prize buttons over the game and hands the pick to a callback. init builds the
 * rainbow and the buttons, and added places them before it reveals them, because layout makes them
 * transparent and reveal fades them in. A press, or an empty list of prizes, ends in dismiss,
 * where the complete flag lets the first call through and stops later ones.
 */
#include "kq1/world/PrizeSelector.h"

#include "kqcore/Audio.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/RoundButton.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kq1::world {

using qorkit::QORAnimator;
using qorkit::Ref;
using kqcore::ui::RoundButton;

PrizeSelector::PrizeSelector() = default;
PrizeSelector::~PrizeSelector() = default;

void PrizeSelector::init(const Ref<kqcore::monster::MonsterData>&, const std::vector<Prize>& prizes) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _rainbow = qorkit::make<kqcore::ui::Rainbow>();
    add(_rainbow);
    set_scrollRatio(0);
    set_zIndex(10000);
    auto listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener);
    for (const Prize& prize : prizes)
        if (prize) _prizes.push_back(prize);
    for (std::size_t i = 0; i < _prizes.size(); ++i) {
        Ref<RoundButton> button = qorkit::make<RoundButton>(40.0, 0, _prizes[i]->getRepresentativeAsset());
        button->set_iconPadding(-10);
        // The index counts the kept prizes, after null records were dropped, so it fits _prizes
        // directly when the button is pressed.
        button->index = static_cast<int>(i);
        button->get_onActivate().connect([this](qorkit::ui::QORUIEvent* e) { onPrizeButtonActivate(e); });
        _prizeButtons.push_back(button);
        add(button);
    }
}

void PrizeSelector::added() {
    QORObject::added();
    layout();
    reveal(true);
}

void PrizeSelector::layout() {
    if (!world || !world->camera) return;
    const double w = world->camera->viewportWidth, h = world->camera->viewportHeight;
    _rainbow->setPosition(w / 2, h / 2);
    const double n = static_cast<double>(_prizeButtons.size());
    for (std::size_t i = 0; i < _prizeButtons.size(); ++i) {
        RoundButton& button = *_prizeButtons[i];
        // Spaces the buttons evenly with equal margins at the sides: a width of 1024 and three
        // buttons give x = 256, 512 and 768.
        button.setPosition(w / (n + 1) * static_cast<double>(i + 1), h / 2);
        button.set_alpha(0);
        if (button.visual) button.visual->setScale(2, 2);
    }
}

void PrizeSelector::reveal(bool animated) {
    // With nothing to pick, onComplete still runs, with a null prize, so whoever waits for the
    // choice can go on.
    if (_prizeButtons.empty()) {
        dismiss(nullptr);
        return;
    }
    kqcore::Audio::chimes();
    if (animated) QORAnimator::start(0.3);
    if (world && world->camera) _rainbow->setWidth(world->camera->viewportWidth);
    for (const Ref<RoundButton>& button : _prizeButtons) button->set_alpha(1);
    if (animated) QORAnimator::end();
}

void PrizeSelector::onPrizeButtonActivate(qorkit::ui::QORUIEvent* event) {
    // An event without a target, or an index outside the list, is reported as a null prize.
    const int i = event && event->target ? event->target->index : -1;
    dismiss(i >= 0 && i < static_cast<int>(_prizes.size()) ? _prizes[static_cast<std::size_t>(i)] : Prize());
}

void PrizeSelector::dismiss(const Prize& prize) {
    if (complete) return;
    // Set before onComplete runs, so a dismiss called from within the callback returns at once.
    complete = true;
    QORAnimator::start(0.3);
    for (const Ref<RoundButton>& button : _prizeButtons) {
        button->setScale(0, 0);
        button->set_alpha(0);
    }
    if (onComplete) onComplete(prize);
    _rainbow->setScale(_rainbow->get_scale().x, 0);
    // The captured reference keeps the overlay alive until the animation ends and kill runs.
    Ref<PrizeSelector> self(this);
    QORAnimator::end([self] { self->kill(); });
}

}  // namespace kq1::world
