/*
 * Shows one piece of content, a text or an image, in front of a background. Both content visuals
 * are made on first use and kept, but the setters detach one before adding the other, and the
 * getters report a value just for the one attached. Every change of content or offset ends in
 * layoutContent(), which centres text by its measured size. Image scale follows the background, so
 * changing the background or its state fits the image again.
 */
#include "kqcore/phonics/BaseView.h"

#include "kqcore/Content.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"

#include <cmath>

namespace kqcore::phonics {

using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::display::QORVisual;
using qorkit::text::QORTextVisual;

BaseView::BaseView() = default;
BaseView::~BaseView() = default;

void BaseView::init(const Ref<BaseLearningData>& record, int contentKind, const Ref<RefCounted>& backgroundAsset,
                    const Ref<qorkit::text::IFont>& font, double fontSize) {
    QORObject::init(Ref<RefCounted>());
    _font = font ? font : Ref<qorkit::text::IFont>(Content::readableFont());
    _fontSize = fontSize;
    // The background visual must exist before setContent() runs, since set_image() reads its
    // asset. The font and size are stored earlier for the same reason: the text visual copies them
    // when it is made.
    backgroundVisual = addVisual(nullptr);
    if (backgroundAsset) backgroundVisual->setAsset(backgroundAsset);
    if (record) setContent(record, contentKind);
}

bool BaseView::_attached(const QORVisual* visual) { return visual && visual->owner; }

bool BaseView::set_highlighted(bool value) { return highlighted = value; }

bool BaseView::createTextRendererIfNeeded() {
    // An existing text visual is left as it is, so a later change to _font or _fontSize would not
    // reach it through here.
    if (_contentText) return false;
    _contentText = qorkit::make<QORTextVisual>();
    _contentText->set_zIndex(1);
    _contentText->set_textAlign(2);
    _contentText->setCustomAnchor(0, 0);
    _contentText->set_font(_font);
    _contentText->set_textSize(_fontSize);
    return true;
}

// A null record clears the chosen kind of content. A kind that is neither image nor text stores
// the record and leaves the display unchanged.
void BaseView::setContent(const Ref<BaseLearningData>& record, int contentKind) {
    data = record;
    if (contentKind == CONTENT_IMAGE) set_image(record ? record->get_image() : nullptr);
    else if (contentKind == CONTENT_TEXT) set_text(record ? record->get_text() : std::nullopt);
}

const std::optional<std::string>& BaseView::set_text(const std::optional<std::string>& text) {
    createTextRendererIfNeeded();
    _contentText->set_text(text);
    if (!_attached(_contentText.get())) {
        if (_attached(_contentImage.get())) remove(_contentImage.get());
        add(_contentText.get());
        layoutContent();
    }
    layoutContent();
    return _contentText->text;
}

std::optional<std::string> BaseView::get_text() const {
    // The text visual keeps its string while an image is shown, so it must also be the current one
    // for its text to count.
    if (_contentText && get_currentContentVisual() == _contentText.get()) return _contentText->text;
    return std::nullopt;
}

bool BaseView::holdsText() const {
    return _contentText && get_currentContentVisual() == _contentText.get() && _contentText->text &&
           !_contentText->text->empty();
}

const Ref<RefCounted>& BaseView::set_image(const Ref<RefCounted>& asset) {
    if (!_contentImage) {
        _contentImage = qorkit::make<QORVisual>(asset);
        _contentImage->set_zIndex(1);
    }
    _contentImage->setAsset(asset);
    // Without a background asset there is no size to fit to, and the image keeps its scale.
    if (backgroundVisual->asset) _fitImageToBackground();
    if (!_attached(_contentImage.get())) {
        if (_attached(_contentText.get())) remove(_contentText.get());
        add(_contentImage.get());
        layoutContent();
    }
    layoutContent();
    return _contentImage->asset;
}

Ref<RefCounted> BaseView::get_image() const {
    if (_contentImage && get_currentContentVisual() == _contentImage.get()) return _contentImage->asset;
    return nullptr;
}

void BaseView::showText() {
    if (auto* word = dynamic_cast<WordData*>(data.get())) hideText(static_cast<int>(word->gpcs().size()));
}

// Shows the first count graphemes of a word and a dot for each of the rest: for "sh", "o", "p" a
// count of 1 gives "sh.." and 0 gives "...". A count above the number of graphemes changes
// nothing. A single GPC becomes one dot whatever the count.
void BaseView::hideText(int count) {
    if (auto* word = dynamic_cast<WordData*>(data.get())) {
        const auto& gpcs = word->gpcs();
        if (static_cast<int>(gpcs.size()) < count) return;
        std::string text;
        for (std::size_t i = 0; i < gpcs.size(); ++i) text += static_cast<int>(i) < count ? gpcs[i]->grapheme : ".";
        set_text(text);
    } else if (dynamic_cast<GPCData*>(data.get())) {
        set_text(std::string("."));
    }
}

QORTextVisual* BaseView::get_textVisual() {
    createTextRendererIfNeeded();
    return _contentText.get();
}

QORVisual* BaseView::get_currentContentVisual() const {
    if (_attached(_contentImage.get())) return _contentImage.get();
    if (_attached(_contentText.get())) return _contentText.get();
    return nullptr;
}

QORVisual* BaseView::set_currentContentVisual(QORVisual* visual) {
    // Null or a visual already attached changes nothing; it does not clear the content.
    if (visual && !_attached(visual)) {
        if (QORVisual* current = get_currentContentVisual()) remove(current);
        add(visual);
        layoutContent();
    }
    return visual;
}

bool BaseView::get_contentVisible() const {
    QORVisual* current = get_currentContentVisual();
    return current && current->enabled;
}

bool BaseView::set_contentVisible(bool visible) {
    if (QORVisual* current = get_currentContentVisual()) current->set_enabled(visible);
    return visible;
}

void BaseView::setContentOffset(double x, double y) {
    // The offset is kept and applied to content set later as well.
    _contentOffset = std::make_pair(x, y);
    layoutContent();
}

void BaseView::layoutContent() {
    QORVisual* current = get_currentContentVisual();
    if (!current) return;
    double x = _contentOffset ? _contentOffset->first : 0, y = _contentOffset ? _contentOffset->second : 0;
    if (current == _contentText.get()) {
        const QORTextVisual& text = *_contentText;
        // A measured width below 1 falls back to the right edge of the asset bounds.
        const double w = text.textWidth >= 1 ? text.textWidth : text.assetBounds.x + text.assetBounds.width;
        const double lines = text.lineMetrics.empty() ? 1 : static_cast<double>(text.lineMetrics.size());
        double lineHeight = 0;
        if (text.font && text.font->get_size() != 0)
            lineHeight = text.textSize / text.font->get_size() * text.font->get_lineHeight();
        // Text is anchored at its top left corner, so it moves back by half its size, rounded to
        // whole points. Two lines of height 20 and width 31 shift by 16 across and 20 up. Without
        // a usable font the line height is 0 and there is no vertical shift.
        x -= std::floor(w * 0.5 + 0.5);
        y -= std::floor(lines * lineHeight * 0.5 + 0.5);
    }
    current->setPosition(x, y);
}

const Ref<RefCounted>& BaseView::get_backgroundAsset() const { return backgroundVisual->asset; }

const Ref<RefCounted>& BaseView::set_backgroundAsset(const Ref<RefCounted>& asset) {
    backgroundVisual->setAsset(asset);
    if (_contentImage) _fitImageToBackground();
    return backgroundVisual->asset;
}

void BaseView::addBackgroundState(int state, const Ref<RefCounted>& asset) {
    // State 0 is reserved for the background in place when the first state is added, so callers
    // can return to it but cannot register it.
    if (state <= 0) return;
    if (!_backgroundStates) {
        _backgroundStates.emplace();
        (*_backgroundStates)[0] = backgroundVisual->asset;
    }
    (*_backgroundStates)[state] = asset;
}

bool BaseView::hasBackground(int state) const { return _backgroundStates && _backgroundStates->count(state); }

// Returns the state in force afterwards: asking for one that was not registered keeps the old
// state and returns that.
int BaseView::set_backgroundState(int state) {
    if (state == backgroundState) return state;
    if (!hasBackground(state)) return backgroundState;
    backgroundVisual->setAsset(_backgroundStates->at(state));
    if (_contentImage) _fitImageToBackground();
    return backgroundState = state;
}

void BaseView::_fitImageToBackground() {
    scaleImageContentToFitBackgroundOfSize(backgroundVisual->bounds.width, backgroundVisual->bounds.height);
}

void BaseView::scaleImageContentToFitBackgroundOfSize(double width, double height) {
    if (!_contentImage) return;
    const double w = _contentImage->assetBounds.width, h = _contentImage->assetBounds.height;
    const double diagonal = std::sqrt(w * w + h * h);
    if (diagonal <= 0) return;
    // Fitting the diagonal to the shorter side keeps the image inside a circle of that diameter. A
    // 30 by 40 image has a diagonal of 50, so on a 100 by 200 background it scales by 2. An image
    // without a size has diagonal 0 and returns above, before the division.
    const double scale = std::min(width, height) / diagonal;
    _contentImage->setScale(scale, scale);
}

void BaseView::pulse() {
    // A second pulse during the first would read the enlarged scale as the resting one and leave
    // the view too big.
    if (animating) return;
    const double sx = get_scale().x, sy = get_scale().y;
    animating = true;
    if (!world) {
        // Outside a world nothing is tweened: the pulse is over at once.
        animating = false;
        return;
    }
    qorkit::QORAnimator::start(0.15, 0.0);
    setScale(1.2 * sx, 1.2 * sy);
    qorkit::QORAnimator::addPhase(0.1);
    setScale(sx, sy);
    // The weak reference lets the view be destroyed during the tween; the end callback then does
    // nothing.
    qorkit::Weak<BaseView> self(this);
    qorkit::QORAnimator::end([self] {
        if (BaseView* view = self.get()) view->animating = false;
    });
}

void BaseView::say(bool andPulse) {
    if (data) {
        if (Ref<nme::media::Sound> sound = data->get_sound()) qorkit::audio::QORAudio::play(sound, 1.0, false);
    }
    // The pulse does not depend on there being a sound, so an item without one still reacts.
    if (andPulse) pulse();
}

}  // namespace kqcore::phonics
