/*
 * Shows a sentence as rows of capsules and lets the player fill its choice slots. Building creates
 * one capsule per slot, plus a hidden capsule for each option, and layout then breaks them into
 * lines. The word list and the option list run in parallel, so one index addresses a slot in both.
 * At most one slot is open at a time, tracked by currentlyExpandedIndex, where -1 means none.
 * Pointer input goes through a hit test to opening, selecting or closing, and these change the
 * slot's text, position and transparency.
 */
#include "kqcore/phonics/SentenceView.h"

#include "kqcore/Audio.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceWord.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/text/QORTextVisual.h"

#include <limits>

namespace kqcore::phonics {

using qorkit::Ref;

SentenceView::SentenceView() = default;
SentenceView::~SentenceView() = default;

void SentenceView::init(const Ref<SentenceData>& data, double maxWidth, int alignment, int32_t color,
                        int32_t textColor) {
    currentlyExpandedIndex = -1;
    QORObject::init(Ref<qorkit::RefCounted>());
    _data = data;
    build(data, maxWidth, alignment, color, textColor);
}

// Null covers an index of -1, one past the end and a plain word without options, so callers need
// just one test.
const SentenceView::Capsules* SentenceView::_options(int index) const {
    if (index < 0 || index >= static_cast<int>(optionViews.size())) return nullptr;
    const auto& options = optionViews[static_cast<std::size_t>(index)];
    return options ? &*options : nullptr;
}

const SentenceView::Capsules* SentenceView::get_expandedOptionViews() const { return _options(currentlyExpandedIndex); }

double SentenceView::build(const Ref<SentenceData>& data, double maxWidth, int alignment, int32_t color,
                           int32_t textColor) {
    if (maxWidth < 10) maxWidth = std::numeric_limits<double>::infinity();
    else width = maxWidth;
    wordViews.clear();
    optionViews.clear();
    // A new sentence starts with every slot closed.
    currentlyExpandedIndex = -1;
    // The old capsules are being dropped, so the remembered one must not carry over to the new
    // sentence.
    _lastHighlighted = qorkit::Weak<CapsuleView>();
    children->kill();
    if (!data) return layoutWords(alignment, maxWidth);
    for (int i = 0; i < data->numberOfWords(); ++i) {
        Ref<SentenceWord> slot = data->getWord(i);
        Ref<CapsuleView> capsule;
        std::optional<Capsules> options;
        if (slot->options) {
            options.emplace();
            double widest = 0, lastHeight = 0;
            for (std::size_t j = 0; j < slot->options->size(); ++j) {
                auto option = qorkit::make<CapsuleView>((*slot->options)[j], CapsuleView::CONTENT_TEXT, -1, -1, color);
                option->index = static_cast<int>(j);
                // Open options drop down over the lines below, so they are placed above the word
                // capsules.
                option->set_zIndex(1);
                options->push_back(option);
                addObject(option.get());
                widest = std::max(widest, option->drawnWidth());
                lastHeight = option->drawnHeight();
            }
            // A choice slot starts blank, with no record. It takes the widest option's width, so
            // whichever option is chosen fits without a new layout.
            capsule = qorkit::make<CapsuleView>(nullptr, CapsuleView::CONTENT_TEXT, widest, lastHeight, 0x00FF00);
        } else {
            capsule = qorkit::make<CapsuleView>(slot, CapsuleView::CONTENT_TEXT, -1, -1, color);
        }
        // For a word capsule index is the slot number, for an option capsule its place among the
        // options. The input handling reads it either way, depending on whether a slot is open.
        capsule->index = i;
        capsule->get_textVisual()->set_textColor(textColor);
        wordViews.push_back(capsule);
        // Plain words add an empty entry too, which keeps both lists aligned by index.
        optionViews.push_back(std::move(options));
        addObject(capsule.get());
    }
    return layoutWords(alignment, maxWidth);
}

// Gathers capsules into a line until the next would pass the limit, then places that line and
// begins another. The return value is the limit used, infinity when there is none.
double SentenceView::layoutWords(int alignment, double maxWidth) {
    // `width` keeps the last real limit; no limit (below 10, or the infinity build passes) keeps it.
    if (maxWidth < 10) maxWidth = std::numeric_limits<double>::infinity();
    else if (std::isfinite(maxWidth)) width = maxWidth;
    double x = 0, y = 0;
    std::vector<CapsuleView*> line;
    for (const auto& capsule : wordViews) {
        const double w = capsule->drawnWidth(), h = capsule->drawnHeight();
        double c = x + WORD_SPACING;
        // An infinite limit never makes this true, so everything stays on one line.
        if (maxWidth < c + w) {
            layoutLine(line, alignment, x, maxWidth, y);
            line.clear();
            y += h + LINE_SPACING;
            c = 0;
        }
        line.push_back(capsule.get());
        x = c + w;
    }
    // The last line has no following word to trigger its placing, so it is placed here.
    layoutLine(line, alignment, x, maxWidth, y);
    height = y + (wordViews.empty() ? 0 : wordViews.front()->drawnHeight());
    return maxWidth;
}

void SentenceView::layoutLine(const std::vector<CapsuleView*>& capsules, int alignment, double lineWidth,
                              double maxWidth, double y) {
    // Alignment 0 is left, 2 is centred and any other value is right. A line of 200 in a limit of
    // 300 shifts by 100 for right and 50 for centred. Without a finite limit there is nothing to
    // align to, and the shift stays 0.
    double offset = std::isfinite(maxWidth) && alignment != 0 ? maxWidth - lineWidth : 0;
    if (alignment == 2) offset *= 0.5;
    double s = 0;
    for (CapsuleView* capsule : capsules) {
        const double w = capsule->drawnWidth(), h = capsule->drawnHeight();
        // Positions are capsule centres, hence the half width and half height.
        capsule->setPosition(offset + s + w * 0.5, y + h * 0.5);
        if (const Capsules* options = _options(capsule->index)) {
            const auto& p = capsule->get_position();
            for (const auto& option : *options)
                option->setPosition(p.x, p.y + capsule->drawnHeight() * (option->index + 1));
            // Leaves the options transparent and stacked on their slot. It reads the slot's
            // position, so the slot must already have been placed.
            setOptionsExpanded(capsule->index, false, false);
        }
        s += w + WORD_SPACING;
    }
}

// Open options hang in a column below their slot; closed ones sit on the slot with alpha 0. This
// only moves and fades them, while setExpanded keeps track of which slot is open.
void SentenceView::setOptionsExpanded(int index, bool expanded, bool animated) {
    const Capsules* options = _options(index);
    if (!options || index >= static_cast<int>(wordViews.size())) return;
    if (animated) {
        // Jumps to the opposite state first, so the animation has a known starting point. The
        // inner call is not animated, so the recursion stops there.
        setOptionsExpanded(index, !expanded, false);
        qorkit::QORAnimator::start(0.3, 0.0);
    }
    const CapsuleView& slot = *wordViews[static_cast<std::size_t>(index)];
    const double px = slot.get_position().x, py = slot.get_position().y;
    // A slot centred at y 100 and 80 high ends at 140, so options 80 high are centred at 180 and
    // 260.
    double bottom = py + slot.drawnHeight() * 0.5;
    for (const auto& option : *options) {
        if (expanded) {
            const double h = option->drawnHeight();
            option->setPosition(px, bottom + h * 0.5);
            option->set_alpha(1);
            bottom += h;
        } else {
            option->setPosition(px, py);
            option->set_alpha(0);
        }
    }
    if (animated) qorkit::QORAnimator::end();
}

// An exceptIndex of -1 matches no word, so all of them are treated alike.
void SentenceView::setWordsFaded(bool faded, int exceptIndex, bool animated) {
    for (std::size_t i = 0; i < wordViews.size(); ++i) {
        if (animated) qorkit::QORAnimator::start(0.3, 0.0);
        wordViews[i]->set_alpha(faded && static_cast<int>(i) != exceptIndex ? 0.5 : 1);
        if (animated) qorkit::QORAnimator::end();
    }
}

// Plain words and indexes out of range are ignored. Closing acts only on the slot that is open
// now.
void SentenceView::setExpanded(int index, bool expanded, bool animated) {
    if (index < 0 || index >= static_cast<int>(wordViews.size()) || !_options(index)) return;
    if (expanded) {
        if (index == currentlyExpandedIndex) return;
        // Closes the slot open before this one; with -1 it does nothing. It must run before
        // currentlyExpandedIndex is overwritten.
        setOptionsExpanded(currentlyExpandedIndex, false, animated);
        setWordsFaded(true, index, animated);
        currentlyExpandedIndex = index;
        setOptionsExpanded(index, true, animated);
        CapsuleView& slot = *wordViews[static_cast<std::size_t>(index)];
        // Opening a slot again removes the earlier choice, which leaves it blank until another is
        // picked.
        if (slot.get_text()) slot.set_text(std::nullopt);
    } else if (index == currentlyExpandedIndex) {
        setWordsFaded(false, -1, true);
        setOptionsExpanded(index, false, animated);
        currentlyExpandedIndex = -1;
    }
}

void SentenceView::setSelectedOption(int index, int optionIndex, bool animated) {
    const Capsules* options = _options(index);
    if (!options || index >= static_cast<int>(wordViews.size()) || optionIndex < 0 ||
        optionIndex >= static_cast<int>(options->size()))
        return;
    // The text is set even if the slot is not open, in which case the closing call below has no
    // effect.
    wordViews[static_cast<std::size_t>(index)]->set_text((*options)[static_cast<std::size_t>(optionIndex)]->get_text());
    setExpanded(index, false, animated);
}

CapsuleView* SentenceView::getViewUnderPoint(const qorkit::geom::QORVector2D& point) const {
    // While a slot is open only its options can be hit, so the other words do not react.
    const Capsules* candidates = get_expanded() ? get_expandedOptionViews() : &wordViews;
    if (!candidates) return nullptr;
    for (const auto& capsule : *candidates)
        if (capsule->hitTest(point)) return capsule.get();
    return nullptr;
}

// Returns true only when an activation opened a slot or chose an option. Closing a slot by
// activating away from its options gives false.
bool SentenceView::handleWordOptionSelectBehaviour(double dt, const qorkit::geom::QORVector2D& point, bool activate) {
    QORObject::update(dt);
    CapsuleView* hit = getViewUnderPoint(point);
    // Forgetting the capsule once the pointer leaves it lets it pulse again on return, while a
    // resting pointer causes only one pulse.
    if (_lastHighlighted.get() != hit) _lastHighlighted = qorkit::Weak<CapsuleView>();
    auto highlight = [this](CapsuleView* capsule) {
        if (_lastHighlighted.get() == capsule) return;
        capsule->pulse();
        _lastHighlighted = qorkit::Weak<CapsuleView>(capsule);
    };
    if (get_expanded()) {
        if (hit) {
            highlight(hit);
            if (!activate) return false;
            setSelectedOption(currentlyExpandedIndex, hit->index, true);
            return true;
        }
        if (activate) setExpanded(currentlyExpandedIndex, false, true);
        return false;
    }
    // Words without options give no highlight and cannot be activated.
    if (hit && _options(hit->index)) {
        highlight(hit);
        if (!activate) return false;
        setExpanded(hit->index, true, true);
        return true;
    }
    return false;
}

void SentenceView::pulseInSequence(double interval) {
    // Stops a running sequence first, so that two never overlap.
    cancelPulse();
    auto script = qorkit::make<qorkit::QORScript>();
    for (const auto& capsule : wordViews) {
        // The sentence may be rebuilt while the script is waiting, so each step holds its capsule
        // weakly and skips it if it is gone.
        qorkit::Weak<CapsuleView> weak(capsule);
        script->exec([weak] {
            if (CapsuleView* c = weak.get()) c->pulse();
        });
        script->exec([] { Audio::pop(); });
        script->wait(interval);
    }
    pulse = script;
    run(script);
}

void SentenceView::cancelPulse() {
    if (pulse) stopScript(pulse.get());
    // A pulse may be cut off partway, so every word is put back to its normal scale.
    for (const auto& capsule : wordViews) capsule->setScale(1, 1);
}

}  // namespace kqcore::phonics
