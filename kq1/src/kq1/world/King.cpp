/*
 * Dresses a king from a table of skins and moves his face from frame to frame. setData finds the
 * row for the record's visual name, gathers the face and arm clips from the visual, and builds
 * four letter bubbles that stay without content until setGPC fills them. lookAt and talk store a
 * point and a time; updateEye turns that point, or one of lookTargets, into small eye offsets. A
 * clip that is not found leaves its list empty or its pointer null, and the methods that use it
 * then skip that part.
 */
#include "kq1/world/King.h"

#include "kqcore/Utilities.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORTextVisual.h"

#include <array>

namespace kq1::world {

using qorkit::Ref;
using qorkit::display::QORClip;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<King>(King::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

namespace {

struct Skin {
    const char* visual;  // null: any other visual name
    const char* island;
    // Factor from the distance of the target to the shift of the eye: at 0.02 a target 300 units
    // away moves the eye by 6.
    double eyeRange;
    uint32_t bubble;
    uint32_t letter;
    double scale;
    // Bubble positions relative to the king, since the bubbles are added to him. The desert row's
    // fourth x of 1500000 puts that bubble far away from him, so three remain near his head.
    std::array<std::array<double, 2>, 4> places;
};

constexpr std::array<std::array<double, 2>, 4> kMeadowPlaces{{{-288, -218}, {-184, -200}, {143, -195}, {232, -203}}};

// One row per island, in the order they are compared; the last row is for any other name.
const Skin kSkins[] = {
    {"kq1.characters.kingcave", "cave", 0.02, 0xFFFFFF, 0xFF5EA6C8, 1.0, {{{-88, -243}, {-32, -269}, {32, -271}, {87, -248}}}},
    {"kq1.characters.kingdesert", "desert", 0.03, 0xFF5EA6C8, 0xFFFFFF, 1.0,
     {{{-92, -285}, {3, -285}, {98, -285}, {1500000, -100}}}},
    {"kq1.characters.kingjungle", "jungle", 0.02, 0xFF5EA6C8, 0xFFFFFF, 1.0, {{{-60, -212}, {-22, -222}, {20, -222}, {60, -212}}}},
    {"kq1.characters.kingmeadow", "meadow", 0.03, 0x57862E, 0xFFFFFF, 1.25, kMeadowPlaces},
    {"kq1.characters.kingmoon", "moon", 0.025, 0xFF5EA6C8, 0xFFFFFF, 1.0, {{{-50, -200}, {-10, -193}, {29, -193}, {70, -200}}}},
    {"kq1.characters.kingsea", "sea", 0.015, 0xE5F2D4, 0x000000, 1.0, {{{-141, -293}, {-43, -322}, {59, -321}, {151, -298}}}},
    {"kq1.characters.kingsnow", "snow", 0.025, 0xFF5EA6C8, 0xFFFFFF, 1.25, {{{-150, -60}, {-100, -60}, {100, -60}, {150, -60}}}},
    {"kq1.characters.kingspaceship", "spaceship", 0.015, 0x000000, 0xFFFFFF, 1.0,
     {{{-133, -181}, {-98, -264}, {90, -247}, {110, -182}}}},
    {nullptr, "meadow", 0.035, 0xFF5EA6C8, 0xFF5EA6C8, 1.0, kMeadowPlaces},
};

// A missing name matches no named row and falls through to the last one, whose null visual accepts
// anything. That row must stay last, or the rows after it would not be reached.
const Skin& skinFor(const std::optional<std::string>& visualName) {
    for (const Skin& skin : kSkins)
        if (!skin.visual || (visualName && *visualName == skin.visual)) return skin;
    return kSkins[std::size(kSkins) - 1];
}

// Gives null both for a missing visual and for one whose asset is not a clip.
QORClip* clipOf(const qorkit::display::QORVisual* visual) {
    return visual ? dynamic_cast<QORClip*>(visual->asset.get()) : nullptr;
}

constexpr int kLetterState = 10;
constexpr double kLetterRadius = 25;
// State during a blink; open eyes are state 0. The time spent in the current state paces the
// blinking in updateEye.
constexpr int kEyesClosed = 1;

}  // namespace

King::King() = default;
King::~King() = default;

void King::init(const Ref<qorkit::RefCounted>&) { WorldObject::init(Ref<qorkit::RefCounted>()); }

void King::setData(const Ref<kqcore::world::WorldObjectData>& record, const Tag& tag) {
    // The base call comes first because collectParts reads visual and _data.
    WorldObject::setData(record, tag);
    const Skin& skin = skinFor(record ? record->visualName : std::nullopt);
    islandName = skin.island;
    collectParts();
    eyeRange = skin.eyeRange;
    letterBackgroundColour = skin.bubble;
    letterColour = skin.letter;
    letterScaleFloat = skin.scale;
    gpcViewPositions.clear();
    for (const auto& [x, y] : skin.places) gpcViewPositions.emplace_back(x, y);
    for (const QORVector2D& place : gpcViewPositions) {
        // The radius is before scaling: with a letter scale of 1.25 the bubble's 25 becomes 31.25.
        auto view = qorkit::make<kqcore::phonics::BubbleView>(Ref<kqcore::phonics::BaseLearningData>(),
                                                              kqcore::phonics::BaseView::CONTENT_TEXT, kLetterRadius);
        gpcViews.push_back(view);
        view->setPosition(place.x, place.y);
        // The bubble draws in 24-bit colour; the top byte of the skins' colours is not a colour.
        view->addBackgroundVariantState(kLetterState, static_cast<int32_t>(letterBackgroundColour & 0xFFFFFF));
        view->set_backgroundState(kLetterState);
        view->setScale(letterScaleFloat);
        addObject(view.get());
    }
}

void King::collectParts() {
    QORClip* clip = clipOf(visual);
    // The conditional yields a temporary optional, which this reference keeps alive until the
    // method returns.
    const std::optional<std::string>& name = _data ? _data->visualName : std::nullopt;
    if (!clip || !name) return;
    for (QORClip* part : kqcore::Utilities::findChildClips(*clip, *name, true)) {
        const std::string& symbol = *part->data->className;
        // Keeps what follows the last dot, so "a.b.eye" gives "eye". Without a dot rfind returns
        // npos, npos + 1 wraps to 0 and the whole name is compared.
        const std::string last = symbol.substr(symbol.rfind('.') + 1);
        if (last == "eye") {
            eyes.push_back(part);
        } else if (last == "eyelids") {
            eyelids.push_back(part);
        } else if (last == "mouth") {
            mouth = part;
            mouth->play(std::string("closed"));
        } else if (last == "rarm") {
            rArm = part;
        } else if (last == "larm") {
            lArm = part;
        }
    }
}

// An index past the bubbles is ignored, so set_gpcs with six entries shows the first four. With a
// shorter list the remaining bubbles keep what they had.
void King::setGPC(std::size_t i, const GPC& gpc) {
    if (i >= gpcViews.size()) return;
    kqcore::phonics::BubbleView& view = *gpcViews[i];
    view.setContent(gpc);
    if (qorkit::text::QORTextVisual* text = view.get_textVisual()) text->setColorInt24(letterColour & 0xFFFFFF, 1);
    view.set_zIndex(1000);
}

void King::set_gpcs(const std::vector<GPC>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) setGPC(i, list[i]);
}

// Matches on the displayed spelling rather than on the record, so two letter sounds with the same
// grapheme find the same bubble, the first in order.
kqcore::phonics::BubbleView* King::getGPCView(const GPC& gpc) const {
    if (!gpc) return nullptr;
    for (const auto& view : gpcViews)
        if (view->get_text() == gpc->grapheme) return view.get();
    return nullptr;
}

void King::_playEyelids(const std::string& animation) {
    for (QORClip* lid : eyelids) lid->play(animation);
}

// Takes effect in updateEye, which prefers this point to the look targets while lookTime is above
// zero. A new call replaces the point and the time of the one before.
void King::lookAt(const QORVector2D& target, const std::string& animation, double time) {
    lookPosition.set(target.x, target.y);
    lookTime = time;
    _playEyelids(animation);
}

void King::talk(const QORVector2D& target, const std::string& animation, double time) {
    lookAt(target, animation, time);
    if (mouth) mouth->play(std::string("open"));
}

void King::mouthExpression(const std::string& animation) {
    if (mouth) mouth->play(animation);
}

void King::wave() {
    if (rArm) rArm->play(std::string("wave"));
    if (lArm) lArm->play(std::string("wave"));
}

void King::updateEye(double dt) {
    // With no look targets the eyes stay where they are, even after lookAt.
    if (eyes.empty() || lookTargets.empty()) return;
    qorkit::Random& random = qorkit::Random::current();
    // The blink rule runs once per eye, so a king with two eyes tries it twice a frame.
    for (QORClip* eye : eyes) {
        QORVector2D target;
        if (lookTime > 0) {
            lookTime -= dt;
            target.set(lookPosition.x, lookPosition.y);
        } else {
            // index is checked on every use because lookTargets is public and may have shrunk
            // since the index was drawn.
            if (index < 0 || static_cast<std::size_t>(index) >= lookTargets.size()) index = 0;
            const QORVector2D& at = lookTargets[static_cast<std::size_t>(index)]->get_position();
            target.set(at.x, at.y);
            // After more than 4 seconds with the eyes open, a try has a 10% chance to close them.
            // The next target is drawn at the same moment, so the gaze changes behind closed lids;
            // they reopen after more than 0.2 seconds.
            if (random.next() < 0.1 && get_timeInCurrentState() > 4) {
                _playEyelids("closed");
                // Truncation gives an index from 0 to size - 1: with three targets a draw of 0.7
                // makes 2.1, so index 2.
                index = static_cast<int>(random.next() * static_cast<double>(lookTargets.size()));
                set_state(kEyesClosed);
            } else if (get_timeInCurrentState() > 0.2 && state == kEyesClosed) {
                _playEyelids("open");
                set_state(0);
            }
        }
        if (const nme::display::DisplayObjectContainer* holder = eye->get_parent()) {
            const QORVector2D& king = get_position();
            // The eye's position is relative to its parent clip, so the parent's place is worked
            // out first. King at 500, parent at -20, target at 780 and range 0.02 give (780 - 480)
            // * 0.02 = 6. The shift has no upper limit and grows with the distance.
            eye->set_x((target.x - (king.x + holder->get_x())) * eyeRange);
            eye->set_y((target.y - (king.y + holder->get_y())) * eyeRange);
        }
    }
}

// The clips become transparent but stay in their lists, so updateEye still moves the eyes. The
// arms are not touched.
void King::hideFeatures() {
    for (QORClip* eye : eyes) eye->set_alpha(0);
    for (QORClip* lid : eyelids) lid->set_alpha(0);
    if (mouth) mouth->set_alpha(0);
}

}  // namespace kq1::world
