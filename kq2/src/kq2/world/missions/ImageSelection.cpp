/*
 * Shows a picture for each sentence of a small set and has the player tap the one that fits the
 * text; if there is a recipient, the monster first picks that picture up and then hands it over.
 * setProperties builds the pictures, activate places them and plays the instruction, and update
 * reads the pointer and completes the mission, picks up the picture or answers a wrong tap with
 * swap3Times. The narrated scripts hold interactionLock, during which update ignores input, so
 * each of them must release it at its end.
 */
#include "kq2/world/missions/ImageSelection.h"

#include "kq2/world/missions/ImageSelectionProperties.h"
#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceWord.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kq2::world::missions {

using kqcore::phonics::SentenceData;
using kqcore::world::WorldObject;
using qorkit::QORScript;
using qorkit::Ref;

// The property class named here is the one setProperties casts to; with properties of another type
// it builds no pictures.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ImageSelection>(ImageSelection::kClassName,
                                                                    kqcore::world::missions::Mission::kClassName)
                          .factory()
                          .propertyClass(ImageSelectionProperties::kClassName));

const std::string ImageSelection::NARR_SAY_SENTENCE = std::string(JOURNEY_NARR_PATH) + "narr_SayOutLoud.mp3";
const std::string ImageSelection::NARR_HIM_OR_HER = std::string(JOURNEY_NARR_PATH) + "narr_ReadOutLoudAgainHerOrHim.mp3";
const std::string ImageSelection::NARR_KING_AND_QUEEN =
    std::string(JOURNEY_NARR_PATH) + "narr_JourneyGenderIntroduction.mp3";

namespace {

struct Modifier {
    const char* text;
    double scale;      // 0: no size change
    double tint[3];    // channels 0..255; a negative first channel: no tint
};

// An entry changes either size or colour: objectForSentence takes a scale above 0 as a size word
// and treats the rest as tints. The sizes are absolute and replace the default of 0.75, so "big"
// gives 1.0 and "small" 0.5.
const std::array<Modifier, 8> MODIFIERS{{
    {"big", 1.0, {-1, 0, 0}},
    {"small", 0.5, {-1, 0, 0}},
    {"black", 0, {0, 0, 0}},
    {"blue", 0, {0, 0, 255}},
    {"brown", 0, {0.55 * 255, 0.2 * 255, 0.12 * 255}},
    {"green", 0, {0, 255, 0}},
    {"red", 0, {255, 0, 0}},
    {"white", 0, {0.9 * 255, 0.9 * 255, 0.9 * 255}},
}};

// A null result means "not a modifier", which makes the word a candidate for the noun.
const Modifier* modifierFor(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    for (const Modifier& m : MODIFIERS)
        if (*text == m.text) return &m;
    return nullptr;
}

}  // namespace

ImageSelection::ImageSelection() = default;
ImageSelection::~ImageSelection() = default;

void ImageSelection::init(const Ref<qorkit::RefCounted>& graphic) {
    // This one value is both the pause before each swap and the length of the swap's animation, so
    // the swaps in swap3Times follow one another without overlapping.
    swapTime = 0.4;
    _reminder = false;
    Mission::init(graphic);
    type = TYPE_NAME;
}

// Each word that is no modifier replaces the noun found so far, so the last one counts. "The big
// red dog" first takes "the", then sets scale 1.0 and the red tint, and ends with "dog" as the
// noun. A sentence without a noun or a picture throws, which setProperties catches.
Ref<WorldObject> ImageSelection::objectForSentence(const SentenceData& sentence) {
    double scale = 0.75;
    const double* tint = nullptr;
    Ref<kqcore::phonics::WordData> noun;
    for (const Ref<kqcore::phonics::SentenceWord>& slot : sentence.words) {
        Ref<kqcore::phonics::WordData> word = slot ? slot->get_word() : nullptr;
        const Modifier* m = modifierFor(word ? word->get_text() : std::nullopt);
        if (!m) noun = word;
        else if (m->scale > 0) scale = m->scale;
        else tint = m->tint;
    }
    if (!noun) throw qorkit::Error("No noun found in the sentence " + sentence.getSentence());
    Ref<qorkit::RefCounted> picture = noun->getImage(std::string("level_cache"));
    if (!picture) throw qorkit::Error("No image found for the noun " + noun->get_text().value_or(noun->word));
    Ref<WorldObject> object = qorkit::make<WorldObject>(picture);
    if (object->visual) {
        // Size and tint belong on the visual: update resets the object's own scale to 1, which
        // would wipe out a size stored there.
        object->visual->setScale(scale, scale);
        if (tint) object->visual->setColor(tint[0] / 255, tint[1] / 255, tint[2] / 255, 0.75);
    }
    // recipientReminder finds the king and the queen by this name.
    object->name = noun->word;
    return object;
}

// The list is taken by value and extended, so the caller's own list stays as it was; null
// sentences are skipped.
ImageSelection::Pictures ImageSelection::_objectsForSentences(const Sentences& sentences, Pictures objects) {
    for (const Ref<SentenceData>& s : sentences)
        if (s) objects.push_back(objectForSentence(*s));
    return objects;
}

void ImageSelection::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    Ref<ImageSelectionProperties> p = properties.asRef<ImageSelectionProperties>();
    if (!p) return;
    try {
        // Everything is built in local variables first, because any sentence may throw. The
        // members are assigned only once all pictures exist, so a failure never leaves half a set
        // behind.
        Pictures pictures = _objectsForSentences(p->incorrect);
        Ref<WorldObject> correct = p->correct ? objectForSentence(*p->correct) : nullptr;
        Ref<WorldObject> recipient = p->recipient ? objectForSentence(*p->recipient) : nullptr;
        if (correct) pictures.push_back(correct);
        if (recipient) pictures.push_back(recipient);
        _objects = std::move(pictures);
        _correct = correct;
        _recipient = recipient;
    } catch (const qorkit::Error& e) {
        _dataError = e.what();
        kqcore::Log::warn("Image selection '" + p->id.value_or("") + "' cannot be played: " + *_dataError);
        return;
    }
    _reminder = p->reminder;
    // The correct picture and the recipient were appended last; without the shuffle they would
    // take the last slots every time.
    qorkit::helpers::QORArrayUtils::shuffle(_objects);
    if (p->surprise) bonusTreasure = std::vector<Ref<kqcore::data::BaseData>>{p->surprise};
    _text = p->text;
}

// Null when there is no delegate or it does not offer the notification interface, so callers must
// test the result.
kqcore::world::UIController* ImageSelection::hud() const {
    auto* host = dynamic_cast<kqcore::world::INotificationControlDelegate*>(_delegate);
    return host ? host->get_ui() : nullptr;
}

// This can be an object that is not one of the mission's pictures, which is why
// randomIndexAvoidingCarried checks for membership.
WorldObject* ImageSelection::carried() const { return _monster ? _monster->carrying.get() : nullptr; }

void ImageSelection::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    if (!_correct) {
        // Nothing to choose from: never keep the child waiting on a mission that cannot be played.
        completed();
        return;
    }
    if (kqcore::world::UIController* ui = hud()) ui->setNotification(_text);
    const int n = static_cast<int>(_objects.size());
    for (int i = 0; i < n; ++i) {
        WorldObject& picture = *_objects[static_cast<std::size_t>(i)];
        if (world) world->add(&picture);
        positionObjectInSlotWithIndex(&picture, n, i, true, 3.14159265359);
        picture.move(0, 100);
    }
    // A mission without a text has nothing to read out and is open to input at once.
    if (!_text) return;
    interactionLock = true;
    if (kqcore::world::UIController* ui = hud()) ui->showNotification(_text);
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->exec([this] { if (auto* ui = hud()) ui->enlargeNotification(); })
        .wait(0.5)
        .exec([this] { if (auto* ui = hud()) ui->pulseInSequence(); })
        .wait(0.5)
        .playSound(NARR_SAY_SENTENCE)
        .wait(-1)
        .exec([this] { if (auto* ui = hud()) ui->shrinkNotification(); })
        .wait(1.0)
        .exec([this] {
            kqcore::Audio::good();
            interactionLock = false;
        });
    run(script);
}

void ImageSelection::update(double dt) {
    Mission::update(dt);
    // While the lock is held even the hover effect stands still, since the scales are neither
    // reset nor pulsed.
    if (_missionState != STARTED || interactionLock || !_delegate || !_monster) return;
    const qorkit::geom::QORVector2D p = _delegate->get_worldInputPosition();
    _monster->facePoint(p.x, p.y);
    WorldObject* holding = carried();
    WorldObject* hovered = nullptr;
    for (const Ref<WorldObject>& picture : _objects) {
        // Where pictures overlap, the one with the highest z index wins, and on a tie the one
        // earlier in the list. The carried picture is left out, so it cannot cover the recipient
        // or be tapped again.
        if (picture.get() != holding && (!hovered || picture->get_zIndex() > hovered->get_zIndex()) &&
            picture->hitTest(p))
            hovered = picture.get();
        picture->setScale(1, 1);
    }
    if (!hovered) return;
    const double t = qorkit::Clock::current().gameTime();
    // The sine is mapped from -1..1 to 0..1, so the scale swings between 0.9 and 1.1 once per unit
    // of game time: 1.0 at t = 0, 1.1 at 0.25 and 0.9 at 0.75.
    hovered->setScale(0.9 + 0.2 * (std::sin(6.28318530718 * t) + 1) / 2);
    if (!qorkit::input::QORInput::pointer()->get_justDown()) return;
    // With a recipient the first correct tap only picks the picture up. The mission completes on a
    // later tap on the recipient, and only while the correct picture is carried; tapping the
    // recipient too early counts as a mistake.
    if (hovered == _correct.get() && _recipient) {
        _monster->set_carrying(hovered);
        qorkit::QORObjectAnim(hovered->animate(swapTime)).position(0, 0).end();
        recipientReminder();
    } else if ((hovered == _correct.get() && !_recipient) || (hovered == _recipient.get() && holding == _correct.get())) {
        if (kqcore::world::UIController* ui = hud()) ui->hideNotification();
        completed();
    } else {
        // The hint follows the progress: once the correct picture is carried it is about the
        // recipient, before that about the sentence.
        swap3Times(holding == _correct.get() ? NARR_HIM_OR_HER : NARR_SAY_SENTENCE);
    }
}

void ImageSelection::swap3Times(const std::string& narration) {
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->exec([this] {
              interactionLock = true;
              if (auto* ui = hud()) ui->enlargeNotification();
          })
        .wait(0.3)
        .exec([this] { if (auto* ui = hud()) ui->pulseInSequence(); })
        .wait(1.0)
        .playSound(narration)
        .wait(-1)
        .exec([this] { if (auto* ui = hud()) ui->shrinkNotification(); });
    for (int i = 0; i < 3; ++i) script->wait(swapTime).exec([this] { swapPlaces(); });
    script->exec([this] {
        interactionLock = false;
        if (auto* ui = hud()) ui->pulseInSequence(0.4);
        kqcore::Audio::good();
    });
    run(script);
}

// Needs a non-empty list, which swapPlaces checks beforehand. The carried picture is passed over
// so that a swap does not pull it away from the monster.
int ImageSelection::randomIndexAvoidingCarried() const {
    WorldObject* holding = carried();
    const bool holdsPicture =
        holding && std::any_of(_objects.begin(), _objects.end(), [holding](const Ref<WorldObject>& o) { return o.get() == holding; });
    // Only a carried picture is avoided: an avoided element missing from the list would never let
    // the last picture be picked.
    std::optional<Ref<WorldObject>> avoid;
    if (holdsPicture) avoid = Ref<WorldObject>(holding);
    Ref<WorldObject> pick = qorkit::helpers::QORArrayUtils::random(_objects, avoid);
    return static_cast<int>(std::find(_objects.begin(), _objects.end(), pick) - _objects.begin());
}

void ImageSelection::swapPlaces() {
    kqcore::Audio::whip();
    if (_objects.empty()) return;
    const int a = randomIndexAvoidingCarried();
    int b = randomIndexAvoidingCarried();
    // The retries are limited because only one picture may be eligible, and an open loop would
    // then never end. If both indexes stay equal, the picture is merely animated to its own
    // position.
    for (int extra = 0; b == a && extra < 20; ++extra) b = randomIndexAvoidingCarried();
    WorldObject& first = *_objects[static_cast<std::size_t>(a)];
    WorldObject& second = *_objects[static_cast<std::size_t>(b)];
    // Both positions are read before either animation starts, so each picture heads for the place
    // the other held.
    const qorkit::geom::QORVector2D at = first.get_position(), to = second.get_position();
    qorkit::QORObjectAnim(first.animate(swapTime)).position(to.x, to.y).end();
    qorkit::QORObjectAnim(second.animate(swapTime)).position(at.x, at.y).end();
}

void ImageSelection::recipientReminder() {
    if (!_reminder) return;
    WorldObject* king = nullptr;
    WorldObject* queen = nullptr;
    for (const Ref<WorldObject>& picture : _objects) {
        if (picture->name == std::optional<std::string>("king")) king = picture.get();
        if (picture->name == std::optional<std::string>("queen")) queen = picture.get();
    }
    // Locked here already, not just when the script gets to its first step, so no tap can slip in
    // between.
    interactionLock = true;
    Ref<QORScript> script = qorkit::make<QORScript>();
    // Capturing by reference is sound because the lambda runs right here, while the script is
    // being put together, and is not stored. It adds steps only if both king and queen are among
    // the pictures; otherwise just the narration plays.
    auto pulseBoth = [&] {
        if (!king || !queen) return;
        script->targetObject(Ref<WorldObject>(king)).animate(0.5).scale(1.2, 1.2)
            .targetObject(Ref<WorldObject>(queen)).scale(1.2, 1.2).end()
            .exec([] { kqcore::Audio::pop(); })
            .wait(0.5)
            .targetObject(Ref<WorldObject>(king)).animate(0.5).scale(1.0, 1.0)
            .targetObject(Ref<WorldObject>(queen)).scale(1.0, 1.0).end()
            .wait(0.5);
    };
    pulseBoth();
    script->exec([this] { interactionLock = true; }).playSound(NARR_KING_AND_QUEEN).wait(0);
    pulseBoth();
    script->exec([this] {
        interactionLock = false;
        kqcore::Audio::good();
    });
    run(script);
}

void ImageSelection::completed() {
    // Kept before the base call so that the check of the carried picture below does not depend on
    // what that call leaves in _monster.
    Ref<kqcore::monster::Monster> monster = _monster;
    Mission::completed();
    // Without a correct picture activate placed nothing, so there is nothing to fade.
    if (!_correct) return;
    kqcore::Audio::chimes();
    // The carried picture is put down first, so it fades with the others instead of staying on the
    // monster unseen.
    if (monster && monster->carrying &&
        std::find(_objects.begin(), _objects.end(), monster->carrying) != _objects.end())
        monster->set_carrying(nullptr);
    // The end callbacks run after the fade, when the mission or a picture may already be gone, so
    // they hold weak references. Every picture's callback asks for the mission's removal; those
    // that find it gone skip that step.
    qorkit::Weak<ImageSelection> self(this);
    for (const Ref<WorldObject>& picture : _objects) {
        qorkit::Weak<WorldObject> faded(picture);
        qorkit::QORObjectAnim(picture->animate(1.0)).alpha(0).moveBy(0, -100).end([self, faded] {
            if (WorldObject* p = faded.get()) p->kill();
            if (ImageSelection* mission = self.get()) mission->kill();
        });
    }
    if (kqcore::world::UIController* ui = hud()) ui->hideNotification();
}

}  // namespace kq2::world::missions
