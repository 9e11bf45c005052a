/*
 * Stacks doors, a content bubble and a base into one display object, then switches all three
 * together from one state number. init has to run first, since it creates the base and bubble that
 * the other methods use. The answer setters record whether the pad is right, and the bubble itself
 * holds the content they read back.
 */
#include "kqcore/games/dash/Pad.h"

#include "kqcore/games/dash/DashWorld.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/text/QORTextVisual.h"

namespace kqcore::games::dash {

using qorkit::QORObject;
using qorkit::Ref;

namespace {

// What each door state plays on the doors and the base, and whether the bubble shows.
struct DoorLook {
    const char* doors;
    const char* base;
    double bubbleAlpha;
};
// Indexed directly by state value, so row order must follow the STATE_ constants: state 4 reads
// the fifth row, open doors over a "complete" base with the bubble hidden.
constexpr DoorLook kLooks[] = {
    {"closed", "closed", 0},          // closed
    {"opening", "opening", 1},        // opening
    {"open", "open", 1},              // open
    {"closing", "closing", 0},        // closing
    {"open", "complete", 0},          // complete
    {"incorrect", "incorrect", 0},    // incorrect
};
// Used for a value outside the table, such as -1 or 6: shut doors, but with the bubble visible.
constexpr DoorLook kOtherLook = {"closed", "closed", 1};

}  // namespace

Pad::Pad() = default;
Pad::~Pad() = default;

void Pad::init(bool platforms, Objects& platformList, qorkit::assets::QORAssetLibrary& library,
               const std::string& theme) {
    // Named before its picture is made: the picture's display object takes the name then.
    name = "pad";
    WorldObject::init(library.getGraphic(DOORS));
    if (visual) {
        visual->set_anchor(0);
        visual->setScale(1.5, 1.5);
        visual->stop();
    }
    bubble = qorkit::make<phonics::BubbleView>(Ref<phonics::BaseLearningData>());
    base = qorkit::make<QORObject>(library.getGraphic(BASE));
    if (base->visual) {
        base->visual->setScale(1.5, 1.5);
        base->visual->set_anchor(0);
    }
    addObject(base.get());
    // The base goes behind the bubble, -2 against -1.
    base->set_zIndex(-2);
    if (platforms) {
        Ref<QORObject> platform = DashWorld::makePlatformPart("platform", theme);
        addObject(platform.get());
        // The list shares the same object that is the pad's child, so the caller can reach the
        // platform without searching the pad.
        platformList.push_back(platform);
    }
    addObject(bubble.get());
    bubble->set_zIndex(-1);
    if (bubble->visual) bubble->visual->setScale(1.5, 1);
    if (qorkit::text::QORTextVisual* text = bubble->get_textVisual()) text->set_textSize(60);
}

void Pad::setState(int value) {
    // Returning early also keeps a repeated request from restarting the clips.
    if (value == state || (value == STATE_CLOSING && state == STATE_CLOSED)) return;
    set_state(value);
    const DoorLook& look = value >= 0 && value < static_cast<int>(std::size(kLooks)) ? kLooks[value] : kOtherLook;
    if (visual) visual->play(look.doors);
    if (base->visual) base->visual->play(look.base);
    bubble->set_alpha(look.bubbleAlpha);
}

void Pad::setRandom(const GPCList& gpcs) {
    // Cleared even if the pick happens to be the right one; setIfCorrect can settle that
    // afterwards.
    correctPad = false;
    set_bubbleData(qorkit::helpers::QORArrayUtils::random(gpcs));
}

bool Pad::setIfCorrect(const Ref<phonics::GPCData>& gpc) {
    Ref<phonics::GPCData> shown = get_bubbleData();
    const std::optional<std::string> a = shown ? shown->get_text() : std::nullopt;
    const std::optional<std::string> b = gpc ? gpc->get_text() : std::nullopt;
    // Two missing texts compare equal, so a pad without content matches a null argument.
    correctPad = a == b;
    return correctPad;
}

void Pad::setCorrect(const Ref<phonics::GPCData>& gpc) {
    set_bubbleData(gpc);
    correctPad = true;
}

Ref<phonics::GPCData> Pad::get_bubbleData() const { return qorkit::cast<phonics::GPCData>(bubble->data); }

Ref<phonics::GPCData> Pad::set_bubbleData(const Ref<phonics::GPCData>& gpc) {
    bubble->setContent(gpc);
    return gpc;
}

}  // namespace kqcore::games::dash
