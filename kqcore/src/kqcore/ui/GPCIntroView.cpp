/*
 * Builds the scene's actors in init, places them in added, then runs a QORScript whose steps tween
 * them. Positions are fractions of the camera's viewport, so layout needs the view to be in a
 * world. The monster sits in one enclosure that is moved between the two bubbles, and its position
 * is relative to the bubble holding it. The script's last step calls dismiss, which shrinks
 * everything, reports through onComplete and kills the view.
 */
#include "kqcore/ui/GPCIntroView.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/ui/Rainbow.h"

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::ui {

using phonics::BubbleView;
using qorkit::QORAnimator;
using qorkit::Ref;

GPCIntroView::GPCIntroView() = default;
GPCIntroView::~GPCIntroView() = default;

void GPCIntroView::init(const Ref<phonics::GPCData>& gpc, const Ref<monster::MonsterData>& monsterData) {
    completed = false;
    QORObject::init(Ref<qorkit::RefCounted>());
    _gpcData = gpc;
    _rainbow = qorkit::make<Rainbow>();
    addObject(_rainbow.get());

    _gpcBubble = qorkit::make<BubbleView>(gpc, BubbleView::CONTENT_TEXT, 40, -1,
                                          Ref<qorkit::text::IFont>(Content::readableFontVector()));
    auto* text = _gpcBubble->get_textVisual();
    // The size is set before the offset, because the offset is taken from the resulting text
    // width: a width of 80 moves the text by -40 and centres it. A two-letter grapheme gets size
    // 60, a three-letter one 50.
    text->set_textSize(qorkit::Utf8::length(gpc->grapheme) < 3 ? 60 : 50);
    _gpcBubble->setContentOffset(-0.5 * text->textWidth, 0);
    addObject(_gpcBubble.get());

    _imageBubble = qorkit::make<BubbleView>(gpc, BubbleView::CONTENT_IMAGE);
    addObject(_imageBubble.get());

    _monster = qorkit::make<monster::MonsterVisual>(monsterData, 4);
    _monster->play(std::string("victory"));
    // The enclosure turns the monster visual into an object, which can be a bubble's child and be
    // moved without touching the visual.
    _monsterEnclosure = qorkit::make<qorkit::QORObject>(Ref<qorkit::RefCounted>(_monster));
    _gpcBubble->addObject(_monsterEnclosure.get());
    _monsterEnclosure->setScale(0.5);
    _monsterEnclosure->move(0, -55);

    // Both bubbles stay invisible until introduce or reveal raises their alpha.
    for (BubbleView* bubble : {_gpcBubble.get(), _imageBubble.get()}) {
        bubble->setScale(2.5);
        bubble->set_alpha(0);
    }
    set_scrollRatio(0);
    set_zIndex(10000);
}

// Width and height are 0 without a world or camera, which would put everything at the origin.
double GPCIntroView::_width() const { return world && world->camera ? world->camera->viewportWidth : 0; }
double GPCIntroView::_height() const { return world && world->camera ? world->camera->viewportHeight : 0; }

// introduce must follow layout: it moves both bubbles above the screen for their entrance and
// relies on layout for the rainbow's position.
void GPCIntroView::added() {
    QORObject::added();
    layout();
    introduce();
}

void GPCIntroView::layout() {
    const double w = _width(), h = _height();
    _rainbow->setPosition(0.5 * w, 0.5 * h);
    _gpcBubble->setPosition(0.35 * w, 0.5 * h);
    _imageBubble->setPosition(0.65 * w, 0.5 * h);
}

void GPCIntroView::updateVisual(const Ref<monster::MonsterData>& monsterData) { _monster->set_data(monsterData); }

// Shows letter and picture without the script; with animated false the values apply at once.
void GPCIntroView::reveal(bool animated) {
    if (animated) QORAnimator::start(0.3, 0.0);
    _rainbow->setWidth(_width());
    _gpcBubble->setScale(2);
    _gpcBubble->set_alpha(1);
    _imageBubble->setScale(2.5);
    _imageBubble->set_alpha(1);
    if (animated) QORAnimator::end();
}

void GPCIntroView::_hopMonster(BubbleView& from, BubbleView& to, double dx, bool meetInTheMiddle) {
    Ref<qorkit::QORObject> enclosure = _monsterEnclosure;
    from.remove(enclosure.get());
    to.addObject(enclosure.get());
    // This jump comes before the animator starts, so it is not tweened; the later setPosition is.
    // With a width of 1000 and dx = -0.15 * w, the monster starts at x = -150 on the new bubble
    // and slides to 0.
    enclosure->move(dx, 0);
    _monster->play(std::string("falling"));
    QORAnimator::start(1, 0.0);
    // On the way back both bubbles meet at the centre while the picture fades, leaving only the
    // letter.
    if (meetInTheMiddle) {
        const double w = _width(), h = _height();
        _imageBubble->setPosition(0.5 * w, 0.5 * h);
        _imageBubble->set_alpha(0);
        _gpcBubble->setPosition(0.5 * w, 0.5 * h);
    }
    enclosure->setPosition(0, -55);
    // A weak reference lets the tween's end pass quietly if the visual has gone by then.
    qorkit::Weak<monster::MonsterVisual> monsterVisual(_monster);
    QORAnimator::end([monsterVisual] {
        if (auto* m = monsterVisual.get()) m->play(std::string("attention"));
    });
}

void GPCIntroView::introduce() {
    // The viewport is read once and copied into the steps, so a size change during the scene does
    // not reach them.
    const double w = _width(), h = _height();
    _rainbow->set_alpha(0);
    _gpcBubble->setPosition(0.5 * w, -200);
    _imageBubble->setPosition(0.65 * w, -200);
    _gpcBubble->set_alpha(1);
    _imageBubble->set_alpha(1);

    // The view owns the script that runs on it, so its steps reach the view through a raw pointer.
    GPCIntroView* self = this;
    // Narration paths are resolved while the script is being put together, not when the step
    // plays.
    auto narration = [](const char* file) { return Narr::getPath(std::string(NARRATION_FOLDER) + file); };
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([self] { self->_gpcBubble->say(false); })
        .wait(1)
        .exec([self, w] {
            Audio::fanfare();
            self->_rainbow->setWidth(w);
            QORAnimator::start(0.3, 0.0);
            self->_rainbow->set_alpha(1);
            QORAnimator::end();
        })
        .exec([self, w, h] {
            QORAnimator::start(1, 0.0, QORAnimator::EASE_BOUNCE_OUT);
            self->_gpcBubble->setPosition(0.5 * w, 0.5 * h);
            QORAnimator::end();
        })
        .wait(0.5)
        .exec([] { Audio::bounce(); })
        .playSound(narration("narr_letslearnanewsound.mp3"))
        .wait()
        .exec([self, w, h] {
            // The letter gives up the centre so that the picture can land beside it at 0.65 of the
            // width.
            Audio::fall();
            QORAnimator::start(0.3, 0.0);
            self->_gpcBubble->setPosition(0.35 * w, 0.5 * h);
            QORAnimator::end();
        })
        .exec([self] { self->_gpcBubble->say(true); })
        .wait(1)
        .exec([self, w, h] {
            Audio::bounce();
            QORAnimator::start(1, 0.0, QORAnimator::EASE_BOUNCE_OUT);
            self->_imageBubble->setPosition(0.65 * w, 0.5 * h);
            QORAnimator::end();
        })
        .wait(1)
        .exec([self, w] {
            Audio::pop();
            self->_hopMonster(*self->_gpcBubble, *self->_imageBubble, -0.15 * w, false);
        })
        .playSound(narration("narr_asin.mp3"))
        .wait()
        .exec([self] {
            self->_imageBubble->pulse();
            // The demonstration word or its sound may be missing; the picture then pulses in
            // silence.
            if (auto* word = self->_gpcData->demoWord.get())
                if (auto sound = word->get_sound()) qorkit::audio::QORAudio::play(sound, 1.0, false);
        })
        .wait(1)
        .exec([self, w] {
            Audio::pop();
            self->_hopMonster(*self->_imageBubble, *self->_gpcBubble, 0.15 * w, true);
        })
        .playSound(narration("narr_canyousaytheletter.mp3"))
        .wait()
        .label("loop")
        .exec([self] {
            // The steps from the label run once and are repeated twice, so the letter is spoken
            // three times here.
            self->_gpcBubble->say(true);
            self->_monster->play(std::string("attention"));
        })
        .wait(1.2)
        .repeat(2, std::string("loop"))
        .exec([self] { self->dismiss(); });
    // Up to this point the steps have only been queued; running the script sets them going.
    run(script);
}

void GPCIntroView::dismiss() {
    Audio::chimes();
    QORAnimator::start(1, 0.0);
    for (BubbleView* bubble : {_gpcBubble.get(), _imageBubble.get()}) {
        bubble->setScale(0, 0);
        bubble->set_alpha(0);
    }
    _rainbow->setScale(_rainbow->get_scale().x, 0);
    // completed turns true when the shrinking starts, while onComplete waits for its end one
    // second later.
    completed = true;
    qorkit::Weak<GPCIntroView> weak(this);
    QORAnimator::end([weak] {
        // The locked Ref keeps the view alive through onComplete, even if that callback drops the
        // owner's reference, so kill still has a valid object.
        Ref<GPCIntroView> view = weak.lock();
        if (!view) return;
        if (view->onComplete) view->onComplete();
        view->kill();
    });
}

}  // namespace kqcore::ui
