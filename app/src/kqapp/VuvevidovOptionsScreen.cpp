/*
 * Puts up a main panel whose buttons lead to three ways of picking letter-sounds, all of which end
 * in play(), where the pick becomes settings for onConfirm. The letter picker and the pager of
 * sets are built on their first visit, kept in members and swapped with the main panel by _show
 * and _backFrom, so that one of the three is on screen at a time. The letter picker has no list of
 * choices of its own: what a slot bubble holds as data is the choice, and
 * selectedLettersFromBubbles reads it back whenever it is needed. init has to run first, since the
 * swapping relies on the main panel it makes.
 */
#include "kqapp/VuvevidovOptionsScreen.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"
#include "kqcore/ui/UIUtils.h"
#include "kqui/PagedScroller.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/ScreenPracticeGPCSetSelect.h"

#include <algorithm>
#include <limits>

namespace kqapp {

using kqcore::phonics::BubbleView;
using kqcore::phonics::GPCData;
using kqcore::ui::Panel;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

namespace {

// A list argument of the registry's factory: GPC records, or the ids of GPC records.
VuvevidovOptionsScreen::GPCs gpcsArg(const std::vector<qorkit::Dynamic>& args, std::size_t i) {
    // A missing argument, or one that is not an array, gives an empty list, which init takes to
    // mean that there is no quick play button.
    VuvevidovOptionsScreen::GPCs out;
    if (i >= args.size() || !args[i].isArray()) return out;
    for (std::size_t k = 0; k < args[i].size(); ++k) {
        const qorkit::Dynamic item = args[i].get(k);
        // One list may mix records and ids. An item that is neither is skipped, so the result can
        // be shorter than the argument.
        if (auto record = item.asRef<GPCData>()) out.push_back(record);
        else if (item.isString()) out.push_back(kqcore::Content::get<GPCData>(item.asString()));
    }
    return out;
}

// Background size is the picker's visual state: 1 for a letter still on offer or a filled slot,
// 0.5 for a letter already taken or an empty slot. The bubble itself keeps its scale, and one
// without a background is left alone.
void setBackgroundScale(BubbleView& bubble, double scale) {
    if (bubble.backgroundVisual) bubble.backgroundVisual->setScale(scale, scale);
}

// A null gpc is allowed and makes an empty slot; the handler gets the bubble, so that it can read
// the data held at the time of the press.
Ref<BubbleView> listenedBubble(const Ref<GPCData>& gpc, double radius, std::function<void(BubbleView&)> pressed) {
    auto bubble = make<BubbleView>(gpc, VuvevidovOptionsScreen::BUBBLE_TYPE, radius);
    auto listener = make<qorkit::ui::QORUIEventListener>();
    // A plain pointer on purpose: the bubble owns the listener and the listener owns this handler,
    // so a Ref captured here would close a cycle and keep the bubble alive for good.
    BubbleView* raw = bubble.get();
    // The listener is the bubble's own component: the connection goes with the bubble.
    listener->onInputUp.connect([raw, pressed = std::move(pressed)](QORUIEvent*) { pressed(*raw); });
    bubble->add(listener.get());
    return bubble;
}

}  // namespace

// Arguments are read by position: width, height, quick play list, available list. The class has
// just a default constructor, so the four are meant for init.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VuvevidovOptionsScreen>("kqapp.VuvevidovOptionsScreen",
                                                                            "qorkit.QORObject")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              return Ref<qorkit::RefCounted>(make<VuvevidovOptionsScreen>(
                                  qorkit::ClassRegistry::numberArg(a, 0), qorkit::ClassRegistry::numberArg(a, 1),
                                  gpcsArg(a, 2), gpcsArg(a, 3)));
                          }));

// The front end's practice offers the same sets, picked the same way.
const VuvevidovOptionsScreen::TokenGroups& VuvevidovOptionsScreen::POTENTIAL_GPC_GROUPS() {
    return vuz::ScreenPracticeGPCSetSelect::POTENTIAL_GPC_GROUPS();
}

// Constructor and destructor are defined here because the header merely forward-declares the
// classes its Ref members point to, and releasing them needs the full types.
VuvevidovOptionsScreen::VuvevidovOptionsScreen() = default;
VuvevidovOptionsScreen::~VuvevidovOptionsScreen() = default;

// The handlers run long after this method has returned, so they capture the lists by value; a
// reference to a parameter would dangle by the first press.
void VuvevidovOptionsScreen::init(double width, double height, const GPCs& quickPlayGPCs, const GPCs& availableGPCs) {
    FrontEndScreen::init(width, height);
    setTitle(MAIN_TITLE);
    _mainPanel = make<Panel>(PANEL_WIDTH);
    // Every button is a child of this screen; its connection goes with it.
    if (!quickPlayGPCs.empty())
        _mainPanel->addColoredButton(QUICK_PLAY_BUTTON_TITLE, 0, 0xFF33D36B, 0, 0,
                                     [this, quickPlayGPCs](QORUIEvent*) { play(quickPlayGPCs); });
    _mainPanel->addButton(LETTERS_BUTTON_TITLE, [this, availableGPCs](QORUIEvent*) {
        // The letters panel shows its heading as its own first text, so the screen's subtitle is
        // blanked here; the sets pager has no heading and uses the subtitle instead.
        setSubtitle(std::string());
        // Built on the first press and reused afterwards. Building it again would empty the bubble
        // lists and lose the letters already picked.
        if (!_lettersScreen) _lettersScreen = createLettersScreen(availableGPCs, LETTERS_SCREEN_SUBTITLE);
        _show(_lettersScreen);
    });
    // Resolved once, here, and copied into the handler, so page and button numbers keep meaning
    // the same sets for as long as the screen lives.
    const Groups groups = resolveAvailableGPCGroups(availableGPCs, POTENTIAL_GPC_GROUPS());
    _mainPanel->addButton(SETS_BUTTON_TITLE, [this, groups](QORUIEvent*) {
        setSubtitle(std::string(SETS_BUTTON_TITLE));
        if (!_setsScreen) _setsScreen = createSetsScreen(groups);
        _show(_setsScreen);
    });
    _mainPanel->addBackground();
    addObject(_mainPanel.get());
    // Centred last, when the buttons are in, because a centre anchor depends on the panel's final
    // size. On a 1024 by 768 screen the middle lands on 512, 384.
    _mainPanel->setPositionAtAnchor(width * 0.5, height * 0.5, 0.5, 0.5, true);
}

VuvevidovOptionsScreen::Groups VuvevidovOptionsScreen::resolveAvailableGPCGroups(const GPCs& availableGPCs,
                                                                                 const TokenGroups& potentialGroups) {
    return vuz::ScreenPracticeGPCSetSelect::resolveAvailableGPCGroups(availableGPCs, potentialGroups);
}

// An empty slot holds no data, the cast gives null and it is skipped. The result follows slot
// order, not the order of presses, and closes gaps: slots s, empty, t give s, t.
VuvevidovOptionsScreen::GPCs VuvevidovOptionsScreen::selectedLettersFromBubbles(const Bubbles& bubbles) {
    GPCs letters;
    for (const auto& bubble : bubbles)
        if (auto gpc = qorkit::cast<GPCData>(bubble->data)) letters.push_back(gpc);
    return letters;
}

void VuvevidovOptionsScreen::pulseObject(QORObject& object) {
    object.setScale(1.1, 1.1);
    if (!object.world) {
        // Outside a world nothing is tweened: the pulse is over at once.
        object.setScale(1, 1);
        return;
    }
    // What is set between start and end is tweened, so the scale runs from the 1.1 set above back
    // to 1 over a duration of 0.3. Each start needs its end, or later changes would be caught up
    // in the tween.
    qorkit::QORAnimator::start(0.3, 0.0);
    object.setScale(1, 1);
    qorkit::QORAnimator::end();
}

// The button pulses just on the step from disabled to enabled: the first letter chosen makes it
// pulse, the second to sixth do not.
void VuvevidovOptionsScreen::setPlayButtonEnabled(kqcore::ui::Button& button, const Bubbles& selectedBubbles) {
    // Has to be read before set_enabled overwrites it.
    const bool was = button.get_enabled();
    const bool now = !selectedLettersFromBubbles(selectedBubbles).empty();
    button.set_enabled(now);
    if (now && !was) pulseObject(button);
}

// Puts the letter into the first empty slot, which may be a gap left by an earlier removal: with
// s, empty, t, pressing a gives s, a, t. With all six slots filled nothing is taken.
void VuvevidovOptionsScreen::onAvailableBubblePressed(BubbleView& bubble, const Bubbles&, const Bubbles& selectedBubbles,
                                                      kqcore::ui::Button& playButton) {
    const GPCs chosen = selectedLettersFromBubbles(selectedBubbles);
    auto letter = qorkit::cast<GPCData>(bubble.data);
    // Compares records by identity. A letter that already sits in a slot is ignored, so that it
    // cannot be played twice.
    if (!letter || std::find(chosen.begin(), chosen.end(), letter) != chosen.end()) return;
    auto slot = std::find_if(selectedBubbles.begin(), selectedBubbles.end(),
                             [](const Ref<BubbleView>& b) { return !qorkit::cast<GPCData>(b->data); });
    if (slot != selectedBubbles.end()) {
        setBackgroundScale(bubble, 0.5);
        BubbleView& s = **slot;
        setBackgroundScale(s, 1);
        s.setContent(letter, BUBBLE_TYPE);
        s.set_contentVisible(true);
        s.say(true);
    }
    setPlayButtonEnabled(playButton, selectedBubbles);
}

// Gives a letter back and empties its slot. The other slots do not move up, and pressing an empty
// slot does nothing.
void VuvevidovOptionsScreen::onSelectedBubblePressed(BubbleView& bubble, const Bubbles& selectedBubbles,
                                                     const Bubbles& availableBubbles, kqcore::ui::Button& playButton) {
    auto letter = qorkit::cast<GPCData>(bubble.data);
    if (!letter) return;
    // Must come before the slot is cleared below, as bubble.data is what finds the letter's
    // bubble. There is no early exit, so a record offered twice has both its bubbles restored.
    for (const auto& available : availableBubbles) {
        if (available->data != bubble.data) continue;
        setBackgroundScale(*available, 1);
        available->pulse();
    }
    kqcore::Audio::pop();
    setBackgroundScale(bubble, 0.5);
    bubble.set_contentVisible(false);
    bubble.setContent(Ref<kqcore::phonics::BaseLearningData>(), BUBBLE_TYPE);
    // Called after the slot is emptied: removing the last letter then disables the button.
    setPlayButtonEnabled(playButton, selectedBubbles);
}

// The handlers use the member lists rather than copies, so that they see the bubbles as they stand
// at the press.
Ref<Panel> VuvevidovOptionsScreen::createLettersScreen(const GPCs& availableGPCs, const std::string& subtitle) {
    auto outer = make<Panel>(PANEL_WIDTH);
    auto top = make<Panel>(PANEL_WIDTH);
    top->addText(subtitle);
    top->addPadding(20);
    // Both lists must start empty: they are appended to below, and leftovers from an earlier panel
    // would count as slots or choices.
    _availableBubbles.clear();
    _selectedBubbles.clear();
    // The bubbles are children of this screen's panels; their connections go with them.
    for (const GPC& gpc : availableGPCs)
        _availableBubbles.push_back(listenedBubble(gpc, 40, [this](BubbleView& b) {
            // _playButton is still unset when this handler is made. It is dereferenced at a press,
            // by which time the code below has assigned it.
            onAvailableBubblePressed(b, _availableBubbles, _selectedBubbles, *_playButton);
        }));
    // The scroller takes plain objects, so the bubbles are copied into a list of the base type;
    // the Refs still point to the same bubbles.
    std::vector<Ref<QORObject>> objects(_availableBubbles.begin(), _availableBubbles.end());
    top->addPanelObject(kqcore::ui::UIUtils::createScrollerForObjects(objects, 600, 340, 100, 100, false, false));
    top->addPadding(10);
    top->addBackground();
    outer->addPanelObject(top);
    outer->addPadding(30);

    auto bottom = make<Panel>(PANEL_WIDTH);
    auto row = make<QORObject>();
    for (int i = 0; i < MAX_LETTERS; ++i) {
        auto slot = listenedBubble(GPC(), 40, [this](BubbleView& b) {
            onSelectedBubblePressed(b, _selectedBubbles, _availableBubbles, *_playButton);
        });
        // Half size marks the slot as empty until a letter is put into it.
        setBackgroundScale(*slot, 0.5);
        // Six slots 100 apart stand at x 0, 100 and so on up to 500.
        slot->setPosition(i * 100.0, 0);
        row->addObject(slot.get());
        _selectedBubbles.push_back(slot);
    }
    bottom->addPadding(10);
    bottom->addPanelObject(row);
    bottom->addPadding(10);
    _playButton = bottom->addColoredButton(PLAY_TITLE, 0, 0xFF33D36B, 0, 0, [this](QORUIEvent*) {
        play(selectedLettersFromBubbles(_selectedBubbles));
    });
    // All slots are empty at this point. From here on setPlayButtonEnabled decides, after each
    // change to the slots.
    _playButton->set_enabled(false);
    bottom->addPadding(10);
    bottom->addBackground();
    outer->addPanelObject(bottom);
    outer->setPositionAtAnchor(_contentCenterX, _contentCenterY, 0.5, 0.5, true);
    return outer;
}

// Makes one page per group, in order and even for an empty group, because the handler uses the
// page number as the group number.
Ref<kqui::PagedScroller> VuvevidovOptionsScreen::createSetsScreen(const Groups& groups) {
    // The pager starts 140 down and is 200 shorter than the screen, leaving 60 free below: on a
    // height of 768 it spans 140 to 708.
    auto scroller = make<kqui::PagedScroller>(_width, _height - 200);
    scroller->setPosition(0, 140);
    // The pager owns the pages, their buttons and so the handlers; a Ref in a handler would keep
    // the pager alive through itself.
    kqui::PagedScroller* pages = scroller.get();
    for (const auto& sets : groups) {
        auto page = make<QORObject>();
        for (std::size_t j = 0; j < sets.size(); ++j) {
            auto button = make<kqcore::ui::RectButton>(450.0, 110.0, SETS_BUTTON_STYLE, 0u, 0u, 0u, std::string());
            // The set's place within its group; the handler reads it back from the event's target.
            button->index = int(j);
            // The button is a child of the scroller's page, which this screen keeps.
            button->get_onActivate().connect([this, pages, groups](QORUIEvent* e) {
                if (e && e->target) onSetPressed(groups, pages->pageIndex, e->target->index);
            });
            const GPCs& set = sets[j];
            const double n = double(set.size());
            for (std::size_t k = 0; k < set.size(); ++k) {
                auto bubble = make<BubbleView>(set[k], BUBBLE_TYPE, 45.0);
                // Spreads the bubbles 90 apart around the button's middle: three stand at -90, 0
                // and 90, two at -45 and 45.
                bubble->setPosition((double(k) - (n - 1) * 0.5) * 90, 0);
                button->addObject(bubble.get());
            }
            // Integer division puts two buttons in a row: sets 0 and 1 at y 0, sets 2 and 3 at
            // 130, which leaves 20 between buttons 110 high.
            const double y = double(j / 2) * 130;
            // With an odd number of sets the last has no neighbour and is centred. The columns
            // span 0 to 450 and 495 to 945, so the middle is 472.5.
            const bool lastAlone = sets.size() % 2 == 1 && j + 1 == sets.size();
            if (lastAlone) button->setPositionAtAnchor(472.5, y, 0.5, 0);
            else button->setPositionAtAnchor(j % 2 == 0 ? 0 : 495, y, 0, 0);
            page->addObject(button.get());
        }
        scroller->addPage(page);
    }
    return scroller;
}

// Both numbers come from widgets, so they are checked against the groups first; one out of range
// starts nothing.
void VuvevidovOptionsScreen::onSetPressed(const Groups& groups, int groupIndex, int setIndex) {
    if (groupIndex < 0 || std::size_t(groupIndex) >= groups.size()) return;
    const auto& sets = groups[std::size_t(groupIndex)];
    if (setIndex < 0 || std::size_t(setIndex) >= sets.size()) return;
    const GPCs& set = sets[std::size_t(setIndex)];
    // Plays at most the first six: a set of eight is cut to six, a set of four is taken whole.
    // Without the minimum the end iterator would run past a shorter set.
    play(GPCs(set.begin(), set.begin() + std::min<std::ptrdiff_t>(MAX_LETTERS, std::ptrdiff_t(set.size()))));
}

// Ends quietly without letters or without a listener, so onConfirm never receives an empty list.
void VuvevidovOptionsScreen::play(const GPCs& gpcs) {
    if (gpcs.empty() || !onConfirm) return;
    kqcore::vuvevidov::VuvevidovSettings settings;
    settings.gpcs = gpcs;
    // Infinite, so that the session has no time limit of its own.
    settings.duration = std::numeric_limits<double>::infinity();
    settings.offerPlayMore = false;
    onConfirm(settings);
}

// At most one of the two is showing, so the order does not matter. False means that neither was,
// and this screen had no step back to take.
bool VuvevidovOptionsScreen::navigateBack() { return _backFrom(_setsScreen) || _backFrom(_lettersScreen); }

// Killing the main panel takes it off the screen, while the _mainPanel Ref keeps the object for
// _backFrom to add again.
void VuvevidovOptionsScreen::_show(const Ref<QORObject>& panel) {
    _mainPanel->kill();
    addObject(panel.get());
}

// A panel not built yet is null, and one built but not showing has another parent or none; both
// are answered with false and nothing changes.
bool VuvevidovOptionsScreen::_backFrom(const Ref<QORObject>& panel) {
    if (!panel || panel->parent != this) return false;
    panel->kill();
    addObject(_mainPanel.get());
    setSubtitle(std::nullopt);
    return true;
}

}  // namespace kqapp
