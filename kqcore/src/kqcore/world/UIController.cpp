/*
 * Builds and places the screen's fixed controls: a row of buttons at the top left, a progress bar
 * behind it, a star counter at the right, a notification panel at the bottom and an optional modal
 * over them all. The stored width and height drive every placement, and layout is rerun whenever a
 * top piece is added. The panel's position follows from two facts, whether it is wanted and
 * whether a modal covers it. Other methods report which points and screen areas the pieces take
 * up. init has to come first, since it makes the listener and the panel's container.
 */
#include "kqcore/world/UIController.h"

#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceView.h"
#include "kqcore/ui/ProgressBar.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/tween/QOREasing.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/ui/UIConsts.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>

namespace kqcore::world {

using qorkit::QORObject;
using qorkit::Ref;

UIController::UIController() = default;
UIController::~UIController() = default;

void UIController::init(double width, double height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    // The container is only created here; addNotification puts it into the HUD once it has content
    // and a place off screen.
    _notificationContainer = qorkit::make<QORObject>();
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener.get());
    _width = width;
    _height = height;
    set_scrollRatio(0);
    set_zIndex(kqcore::ui::UIConsts::UI_ZINDEX);
}

bool UIController::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool UIController::set_interactionEnabled(bool on) {
    _listener->set_interactionEnabled(on);
    return on;
}

QORObject* UIController::set_modal(QORObject* modal) {
    // Noted before _modal changes, so that swapping one modal for another does not move the panel;
    // it slides only when the cover appears or goes.
    const bool covered = _modal != nullptr;
    if (_modal) remove(_modal.get());
    _modal = Ref<QORObject>(modal);
    if (modal) {
        // Over every other piece of the HUD, the notification's text and words among them.
        modal->set_zIndex(kqcore::ui::UIConsts::COVER_UI_ZINDEX - get_zIndex());
        modal->setPosition(_width / 2, _height / 2);
        addObject(modal);
    }
    if (covered != (modal != nullptr) && _notificationWanted) _placeNotification(MODAL_SLIDE_SECONDS);
    return modal;
}

void UIController::setSize(double width, double height) {
    _width = width;
    _height = height;
    layout();
}

void UIController::layout() {
    // Buttons start at x 10, 100, 190 and so on. They are placed before the progress bar because
    // the bar takes its position from the last of them.
    for (std::size_t i = 0; i < _topLeftButtons.size(); ++i)
        _topLeftButtons[i]->setPositionAtAnchor(10 + 90.0 * static_cast<double>(i), 10, 0, 0);
    if (_starCounter) _starCounter->setPositionAtAnchor(_width - 10, 10, 1, 0);
    if (_progressBar) {
        if (_topLeftButtons.empty()) {
            _progressBar->setPositionAtAnchor(10, 50, 0, 0.5);
        } else {
            const qorkit::geom::QORVector2D& last = _topLeftButtons.back()->get_position();
            // The bar begins 22.5 to the right of the last button's position and, with its z-index
            // of -1, runs out from behind it.
            _progressBar->setPositionAtAnchor(last.x + 22.5, last.y, 0, 0.5);
        }
    }
}

double UIController::set_progress(double value) {
    if (_progressBar) _progressBar->set_progress(value);
    return value;
}

Ref<ui::RoundButton> UIController::_roundButton(const char* icon, OnActivate onActivate) {
    Ref<ui::RoundButton> button =
        qorkit::make<ui::RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(std::string(icon)));
    if (onActivate) button->get_onActivate().connect(std::move(onActivate));
    addTopLeftButton(button.get());
    return button;
}

void UIController::addBackButton(OnActivate onActivate) {
    // Kept by name, besides its place in the row, so that pressBackButton can fire it without a
    // tap.
    backButton = _roundButton("kqcore/assets/ui/images/icon-back.svg", std::move(onActivate));
}

void UIController::addMapButton(OnActivate onActivate) {
    _roundButton("kqcore/assets/ui/images/icon-map.svg", std::move(onActivate));
}

namespace {

// A monster without a body (a save not yet given one) shows as the generic face.
bool hasBody(const Ref<monster::MonsterData>& monster) {
    if (!monster) return false;
    const auto& slots = monster::MonsterData::CORE_BODY_PARTS();
    // One filled core slot is enough to count as a body.
    return std::any_of(slots.begin(), slots.end(), [&](const std::string& slot) { return monster->getPart(slot); });
}

}  // namespace

void UIController::addCustomiseButton(OnActivate onActivate, const Ref<monster::MonsterData>& monster) {
    customiseButton = _roundButton("kqcore/assets/ui/images/icon-monster.svg", std::move(onActivate));
    showMonsterOnCustomiseButton(monster);
}

void UIController::showMonsterOnCustomiseButton(const Ref<monster::MonsterData>& monster) {
    // A monster without a body leaves the present icon alone, which after an earlier call can be
    // that call's monster rather than the generic face.
    if (customiseButton && hasBody(monster)) customiseButton->set_icon(qorkit::make<monster::MonsterVisual>(monster, 0));
}

void UIController::pressBackButton() {
    if (!backButton) return;
    // Emits the button's own signal with a hand-made event, so handlers run as for a tap and find
    // the button as the target.
    Ref<qorkit::ui::QORUIEvent> event = qorkit::make<qorkit::ui::QORUIEvent>();
    event->target = backButton.get();
    backButton->get_onActivate().emit(event.get());
}

void UIController::addStarCounter(int count) {
    _starCounter = qorkit::make<ui::StarCounter>();
    _starCounter->set_stars(count);
    addObject(_starCounter.get());
    layout();
}

void UIController::setStarCount(int count) {
    if (_starCounter) _starCounter->set_stars(count);
}

void UIController::showStarCounter(bool visible, bool animated) {
    if (_starCounter && !animated) _starCounter->set_alpha(visible ? 1 : 0);
}

void UIController::addProgressBar() {
    // A second call keeps the existing bar and its progress.
    if (_progressBar) return;
    _progressBar = qorkit::make<ui::ProgressBar>(PROGRESS_BAR_WIDTH, PROGRESS_BAR_HEIGHT);
    _progressBar->set_zIndex(-1);
    addObject(_progressBar.get());
    // The bar has its own icon only while no button stands before it; addTopLeftButton takes the
    // icon away when the first one arrives.
    if (_topLeftButtons.empty())
        _progressBar->set_icon(qorkit::assets::QORAssets::getGraphic(std::string(PATH_ICON_PROGRESS_BAR)));
    layout();
}

// Chooses one of two panels: a sentence view with a disc that can grow behind it, or a capsule
// with an optional sender picture. The sender image plays no part in the sentence form. Where both
// views exist, the other methods prefer the sentence.
void UIController::addNotification(const Ref<qorkit::RefCounted>& senderImage, bool useSentence) {
    if (useSentence) {
        _notificationSentenceView = qorkit::make<phonics::SentenceView>(
            qorkit::make<phonics::SentenceData>(qorkit::Dynamic(std::string("test"))), double(NOTIFICATION_WIDTH));
        _notificationContainer->addObject(_notificationSentenceView.get());
        Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(0x4b88a7u);
        disc->circle(0, 0, 250);
        _notificationEnlargedBackground = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(disc));
        // Behind the words it frames.
        _notificationEnlargedBackground->set_zIndex(-1);
        _notificationEnlargedBackground->set_alpha(0);
        _notificationEnlargedBackground->setScale(0.1, 0.1);
        _notificationContainer->addObject(_notificationEnlargedBackground.get());
        // Has to follow the creation of the view, since _placeNotification does nothing without
        // one, and precede adding the container, so the panel enters the HUD already below the
        // screen.
        setNotificationVisible(false, false);
        addObject(_notificationContainer.get());
        return;
    }
    _notificationCapsuleView =
        qorkit::make<phonics::CapsuleView>(Ref<phonics::BaseLearningData>(), phonics::BaseView::CONTENT_TEXT,
                                           double(NOTIFICATION_WIDTH), NOTIFICATION_HEIGHT);
    double textWidth = NOTIFICATION_WIDTH;
    if (senderImage) {
        Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(0xffffffu, 5.0, 0xff5ea6c8u);
        disc->circle(0, 0, NOTIFICATION_SENDER_RADIUS);
        Ref<QORObject> sender = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(disc));
        sender->setPosition(-325, 0);
        sender->addVisual(senderImage)->setSize(105, 10000, true);
        _notificationCapsuleView->addObject(sender.get());
        textWidth = 650;
    }
    if (qorkit::text::QORTextVisual* text = _notificationCapsuleView->get_textVisual()) {
        text->set_textWidth(static_cast<int>(textWidth));
        text->set_textAlign(2);
    }
    // The text gives up width to the sender's picture, and half of that loss is the shift to the
    // right. Without a sender the widths are equal and the offset is 0.
    _notificationCapsuleView->setContentOffset((NOTIFICATION_WIDTH - textWidth) / 2, 0);
    _notificationContainer->addObject(_notificationCapsuleView.get());
    setNotificationVisible(false, false);
    addObject(_notificationContainer.get());
}

void UIController::setNotification(const std::optional<std::string>& text) {
    if (_notificationSentenceView) {
        // The sentence form ignores a missing text and keeps its words, whereas the capsule is
        // handed the missing value.
        if (!text) return;
        const double w = _notificationSentenceView->build(qorkit::make<phonics::SentenceData>(qorkit::Dynamic(*text)),
                                                          NOTIFICATION_WIDTH, 2, static_cast<int32_t>(0xff5ea6c8u),
                                                          0xffffff);
        // Centres the sentence on the container's origin, using the width and height of the build
        // just done: 400 by 60 goes to (-200, -30).
        _notificationSentenceView->setPosition(-w / 2, -_notificationSentenceView->height / 2);
        return;
    }
    if (_notificationCapsuleView) _notificationCapsuleView->set_text(text);
}

// Answers for the capsule only; a sentence on show still gives no text.
std::optional<std::string> UIController::notificationText() const {
    return _notificationCapsuleView ? _notificationCapsuleView->get_text() : std::nullopt;
}

bool UIController::holdsNotificationText() const {
    return _notificationCapsuleView && _notificationCapsuleView->holdsText();
}

void UIController::showNotification(const std::optional<std::string>& text) {
    setNotificationVisible(true);
    if (text) setNotification(text);
}

void UIController::hideNotification() { setNotificationVisible(false); }

// Records the wish even while a modal hides the panel, so that the panel can return by itself when
// the modal goes.
void UIController::setNotificationVisible(bool visible, bool animated) {
    _notificationWanted = visible;
    _placeNotification(animated ? SLIDE_SECONDS : 0);
}

void UIController::_placeNotification(double seconds) {
    if (!_notificationCapsuleView && !_notificationSentenceView) return;
    // Outside the block: reset inside it, the words' scales would become tweens that replace a
    // running pulse's, whose end then never comes and the word could not pulse again.
    if (_notificationSentenceView) _notificationSentenceView->cancelPulse();
    const bool animated = seconds > 0;
    if (animated) qorkit::QORAnimator::start(seconds, 0, qorkit::tween::QOREasing::quadraticEaseInOut);
    // The panel comes up only if it is wanted and uncovered; a modal sends it below the screen
    // without changing the wish.
    _notificationContainer->setPosition(_width / 2, _notificationRestY(_notificationWanted && !_modal));
    if (animated) qorkit::QORAnimator::end();
}

double UIController::_notificationRestY(bool shown) const {
    double h = NOTIFICATION_HEIGHT;
    if (_notificationSentenceView) h = _notificationSentenceView->height;
    else if (_notificationCapsuleView && _notificationCapsuleView->backgroundVisual) h = _notificationCapsuleView->backgroundVisual->get_height();
    // With a screen height of 768 and a panel height of 100, a centred panel rests at 668,
    // covering 618 to 718, and hides at 868, its top 50 below the edge.
    return shown ? _height - h : _height + h;
}

void UIController::enlargeNotification() {
    if (_notificationEnlarged) return;
    qorkit::QORAnimator::start(1, 0, qorkit::tween::QOREasing::quadraticEaseInOut);
    _notificationContainer->setPosition(_width / 2, _height / 2);
    _notificationContainer->setScale(1, 1);
    qorkit::QORAnimator::end();
    if (_notificationEnlargedBackground) {
        qorkit::QORAnimator::start(0.5, 0, qorkit::tween::QOREasing::quadraticEaseInOut);
        _notificationEnlargedBackground->set_alpha(1);
        _notificationEnlargedBackground->setScale(1, 1);
        qorkit::QORAnimator::end();
    }
    // While this is set, a repeated call does nothing and notificationRestBounds reports the panel
    // where it really is.
    _notificationEnlarged = true;
}

void UIController::shrinkNotification() {
    if (_notificationEnlargedBackground) {
        qorkit::QORAnimator::start(0.5, 0, qorkit::tween::QOREasing::quadraticEaseInOut);
        _notificationEnlargedBackground->set_alpha(0);
        _notificationEnlargedBackground->setScale(0.1, 0.1);
        qorkit::QORAnimator::end();
    }
    // Shrinking leaves the panel wanted, even if it had been hidden before it was enlarged.
    setNotificationVisible(true, true);
    _notificationEnlarged = false;
}

void UIController::pulseInSequence(double delay) {
    if (_notificationSentenceView) _notificationSentenceView->pulseInSequence(delay);
}

void UIController::addTopLeftButton(QORObject* button) {
    if (_progressBar && _progressBar->icon) _progressBar->set_icon(nullptr);
    addObject(button);
    _topLeftButtons.emplace_back(button);
    layout();
}

// Searches the whole tree below the parent but does not test the parent itself, so gaps between
// the pieces do not count as hits.
bool UIController::_hitsChild(QORObject& parent, const qorkit::geom::QORVector2D& point) {
    for (const Ref<QORObject>& child : *parent.children)
        if (child->hitTest(point) || _hitsChild(*child, point)) return true;
    return false;
}

bool UIController::hasFocus(const qorkit::geom::QORVector2D& point) {
    // A modal claims every point, including those outside its own picture.
    if (_modal) return true;
    return _hitsChild(*this, point);
}

// Replaces the contents of the caller's list. Pieces that do not exist or are fully transparent
// are left out, and so are the panel and the modal.
void UIController::topPiecesBounds(std::vector<qorkit::geom::QORRect>& out) {
    out.clear();
    // The HUD is fixed to the screen: its pieces' world bounds are screen points.
    auto add = [&](QORObject* piece) {
        if (!piece || piece->get_alpha() <= 0) return;
        qorkit::geom::QORRect r;
        out.push_back(piece->getBoundsInternal(r, true, QORObject::SPACE_WORLD));
    };
    for (const Ref<QORObject>& button : _topLeftButtons) add(button.get());
    add(_progressBar.get());
    add(_starCounter.get());
}

// Finds the first y free of the top pieces: on a screen starting at 0 with a gap of 10, a piece
// from 10 to 90 gives 100. Pieces wholly to the side or below are skipped, and with none left the
// screen's top is returned. _topPieces is a reused buffer, overwritten by each call.
double UIController::clearTopBelowPieces(const qorkit::geom::QORRect& screen, double gap) {
    double below = screen.y;
    topPiecesBounds(_topPieces);
    for (const qorkit::geom::QORRect& r : _topPieces)
        if (r.x < screen.x + screen.width && screen.x < r.x + r.width && r.y < screen.y + screen.height)
            below = std::max(below, r.y + r.height + gap);
    return below;
}

qorkit::geom::QORRect UIController::notificationRestBounds() {
    qorkit::geom::QORRect r;
    // Outside a world there are no screen bounds to give; the empty rectangle makes
    // clearBottomAbovePieces return the full bottom.
    if (!_notificationContainer->world) return r;
    _notificationContainer->getBoundsInternal(r, true, QORObject::SPACE_WORLD);
    // Where the panel comes to rest: a view framed about it then moves once, not along its slide. A
    // hint folded away keeps its place, so bringing it back moves nothing.
    const bool kept = (_notificationWanted && !_modal) || holdsNotificationText();
    if ((_notificationCapsuleView || _notificationSentenceView) && !_notificationEnlarged)
        r.y += _notificationRestY(kept) - _notificationContainer->get_position().y;
    return r;
}

double UIController::clearBottomAbovePieces(const qorkit::geom::QORRect& screen, double gap) {
    const double bottom = screen.y + screen.height;
    const qorkit::geom::QORRect r = notificationRestBounds();
    // There is no test against the screen's bottom, because the minimum below covers it: with a
    // bottom of 768 and a gap of 10, a panel top at 618 gives 608, and one at 818 gives 768.
    const bool inTheWay = r.width > 0 && r.x < screen.x + screen.width && screen.x < r.x + r.width && r.y + r.height > screen.y;
    if (!inTheWay) return bottom;
    return std::min(bottom, r.y - gap);
}

void UIController::update(double dt) {
    QORObject::update(dt);
    // A modal may leave the world without set_modal being called. It has to be forgotten here, or
    // hasFocus would go on claiming every point and the panel would stay hidden. Checking after
    // the base update catches a departure during that same update.
    if (_modal && !_modal->world) {
        remove(_modal.get());
        _modal.reset();
        if (_notificationWanted) _placeNotification(MODAL_SLIDE_SECONDS);
    }
}

}  // namespace kqcore::world
