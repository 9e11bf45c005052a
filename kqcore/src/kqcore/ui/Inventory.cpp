/*
 * Shows the monster in its room with its collected parts, letter sounds and tricky words, and lets
 * the player dress it. init sorts the save into views that are kept and reused; the customisation
 * view is built on the first press on the monster. transitionToView swaps views, and _currentView
 * decides whether going back changes the view or leaves the screen. Part buttons and the
 * customisation widget both change _monsterData and bring _monsterVisual into line with it. update
 * handles what needs polling: a pending system back press and the hold that leaves for home.
 */
#include "kqcore/ui/Inventory.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Phonics.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/ui/CustomiseMonsterParts.h"
#include "kqcore/ui/InventoryGroupButton.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIConsts.h"
#include "kqcore/ui/UIUtils.h"

#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;
using qorkit::ui::QORUIEventListener;

namespace {

constexpr uint32_t kPlaceholderGrey = 0xCCCCCC;

Ref<QORObject> greyDisc(double radius, double rim = 0) {
    Ref<qorkit::sys::flash::Draw> disc = qorkit::make<qorkit::sys::flash::Draw>(kPlaceholderGrey, rim, 0xFFFFFFu);
    disc->circle(0, 0, radius);
    return qorkit::make<QORObject>(Ref<qorkit::RefCounted>(disc));
}

// A group the player has put nothing in yet shows three grey places, so the page still says what
// will gather there.
Inventory::Objects orPlaceholders(Inventory::Objects views, double radius) {
    // Only an empty group is filled: one collected item shows alone and is not made up to three.
    if (views.empty())
        for (int i = 0; i < 3; ++i) views.push_back(greyDisc(radius, 4));
    return views;
}

Ref<QORObject> caption(const std::string& text, double x, double y) {
    Ref<qorkit::text::QORText> t =
        qorkit::make<qorkit::text::QORText>(std::optional<std::string>(text), Content::primaryFont(), 30.0, -1, 0x2E5E7A);
    t->textVisual->set_anchor(5);  // top centre
    t->setPosition(x, y);
    return t;
}

// The room behind every view: a pale wall and the shelf the monster's things stand on.
Ref<QORObject> roomBackground(double width, double height) {
    Ref<qorkit::sys::flash::Draw> wall = qorkit::make<qorkit::sys::flash::Draw>(0xE3F4FB);
    wall->rectangle(0, 0, width, height);
    Ref<QORObject> room = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(wall));
    Ref<qorkit::sys::flash::Draw> shelf = qorkit::make<qorkit::sys::flash::Draw>(0xBFE3F2);
    // Leaves 30 at each side and 20 below: with a height of 600 the shelf runs from 380 to 580.
    shelf->rectangle(30, 380, width - 60, height - 400, 24);
    Ref<QORObject> shelfObject = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(shelf));
    room->add(shelfObject);
    for (QORObject* o : {room.get(), shelfObject.get()})
        if (o->visual) o->visual->set_anchor(0);  // drawn in screen points
    room->set_zIndex(-1000);
    return room;
}

}  // namespace

Inventory::Inventory() = default;

Inventory::~Inventory() = default;

void Inventory::init(const Ref<session::Save>& save, const qorkit::Dynamic& educationalGoals,
                     const std::vector<Ref<phonics::GPCData>>& gpcSequence, const Parts& parts, double width,
                     double height) {
    Ref<QORUIEventListener> listener = qorkit::make<QORUIEventListener>();
    _listener = listener.get();
    _invView = qorkit::make<QORObject>();
    // The base gets the save's monster here; the lines below rely on _monster being in place.
    CustomisationBase::init(save->monster);
    _width = width;
    _height = height;
    _monsterCustomisationParts = parts;
    add(listener);
    add(roomBackground(width, height));
    addBackButton();
    _monster->setPosition(_width * 0.5, MONSTER_Y_INVENTORY);
    // The monster has a listener of its own so that transitionToView can switch off presses on it
    // without affecting the rest of the screen.
    Ref<QORUIEventListener> monsterListener = qorkit::make<QORUIEventListener>();
    _monsterListener = monsterListener.get();
    _monsterListener->onInputDown.connect([this](QORUIEvent* e) { monsterCustomisationActivated(e); });
    _monster->add(monsterListener);

    // Parts are kept in a member for the buttons, while words are needed only to work out the
    // tricky words below. Items of other kinds are passed over.
    std::vector<Ref<phonics::WordData>> words;
    for (const Ref<data::BaseData>& item : save->getInventoryContents()) {
        if (Ref<monster::MonsterPartData> part = qorkit::cast<monster::MonsterPartData>(item)) _inventoryParts.push_back(part);
        else if (Ref<phonics::WordData> word = qorkit::cast<phonics::WordData>(item)) words.push_back(word);
    }
    // A button's index is its part's place in _inventoryParts. onPartButtonActivate and
    // updatePartButtonsState both look parts up that way, so the list must not be reordered or
    // shortened after this.
    _inventoryPartsButtons = createButtonsForParts(_inventoryParts);
    updatePartButtonsState();
    _invScroller = UIUtils::createScrollerForObjects(Objects(_inventoryPartsButtons.begin(), _inventoryPartsButtons.end()),
                                                     700, 200, 100, 100, false, true);
    _invScroller->setPosition(50, 400);
    _invView->add(_invScroller);

    std::vector<Ref<phonics::GPCData>> mastered = save->getMasteredGPCs(&gpcSequence);
    // The save's list is turned round, so both the scroller and the group of three below work from
    // the reversed order.
    std::reverse(mastered.begin(), mastered.end());
    // The grid always has a place for each known GPC: with 40 known and 12 mastered, 28 grey discs
    // follow the bubbles. The discs have no listener, so they do not respond.
    Objects gpcs = createGPCButtonsForData(mastered, [this](QORUIEvent* e) { gpcActivated(e); });
    while (gpcs.size() < Phonics::gpcs().size()) gpcs.push_back(greyDisc(20));
    _gpcScroller = UIUtils::createScrollerForObjects(gpcs, SCROLLER_WIDTH, SCROLLER_HEIGHT, 100, 100, false, true);
    _gpcScroller->setPosition(100, 100);

    const std::vector<Ref<trickys::TrickyData>> trickies = getAllTrickyDataForSave(*save, educationalGoals, words);
    Objects trickyViews = createTrickysForData(trickies, [this](QORUIEvent* e) { trickyActivated(e); });
    for (const Ref<QORObject>& view : trickyViews)
        if (auto* tricky = dynamic_cast<trickys::Tricky*>(view.get())) tricky->set_open(true);
    _trickyScroller = UIUtils::createScrollerForObjects(trickyViews, SCROLLER_WIDTH, SCROLLER_HEIGHT, 150, 150, false, true);
    _trickyScroller->setPosition(100, 100);
    // Opens on the last page, because words from the inventory are listed after those from the
    // goals.
    _trickyScroller->set_pageIndex(_trickyScroller->pageCount - 1);

    // The min keeps the start inside the list: five mastered give the last three, two give both,
    // and none gives an empty list that orPlaceholders fills with discs. As the list was reversed,
    // these are the first entries the save returned.
    const std::vector<Ref<phonics::GPCData>> lastMastered(mastered.end() - std::min<std::ptrdiff_t>(3, mastered.size()),
                                                          mastered.end());
    Ref<InventoryGroupButton> gpcGroup =
        qorkit::make<InventoryGroupButton>(orPlaceholders(createGPCButtonsForData(lastMastered, nullptr, 60), 45));
    gpcGroup->setPosition(_width * 0.19, 220);
    gpcGroup->get_onActivate().connect([this](QORUIEvent* e) { gpcViewActivated(e); });
    _invView->add(gpcGroup);
    const std::vector<Ref<trickys::TrickyData>> lastTrickies(trickies.end() - std::min<std::ptrdiff_t>(3, trickies.size()),
                                                             trickies.end());
    Ref<InventoryGroupButton> trickyGroup =
        qorkit::make<InventoryGroupButton>(orPlaceholders(createTrickysForData(lastTrickies), 45));
    trickyGroup->setPosition(_width * 0.81, 220);
    trickyGroup->get_onActivate().connect([this](QORUIEvent* e) { trickyViewActivated(e); });
    _invView->add(trickyGroup);
    _invView->add(caption("Letter sounds", _width * 0.19, 290));
    _invView->add(caption("Tricky words", _width * 0.81, 290));
    _invView->add(caption("My things", 130, 392));
    // With no earlier view this first call places the inventory at once, without a fade.
    transitionToView(_invView);
}

void Inventory::addHomeButton() {
    _homeButton = qorkit::make<RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(std::string(UIConsts::ICON_HOME)));
    add(_homeButton);
    // Anchor (1, 0) is the button's top right corner, which lands 10 from the right and top edges.
    _homeButton->setPositionAtAnchor(_width - 10, 10, 1, 0);
    _homeButton->get_onActivate().connect([this](QORUIEvent* e) { onHomeButtonActivate(e); });
}

void Inventory::addMusicButton() {
    _musicButton = qorkit::make<RoundButton>(40.0, 1, qorkit::assets::QORAssets::getGraphic(std::string(PATH_ICON_MUSIC)));
    add(_musicButton);
    _musicButton->setPositionAtAnchor(_width - 10, 10, 1, 0);
    _musicButton->get_onActivate().connect([this](QORUIEvent* e) { onMusicButtonActivate(e); });
    updateMusicButtonToggleState();
}

// Does nothing if the music button was never added. A volume of 0 dims the icon to 0.4.
void Inventory::updateMusicButtonToggleState() {
    if (!_musicButton || !_musicButton->iconVisual) return;
    _musicButton->iconVisual->set_shareOwnerTransform(false);
    _musicButton->iconVisual->set_alpha(Game::musicVolume() > 0 ? 1 : 0.4);
}

void Inventory::onMusicButtonActivate(QORUIEvent*) {
    // musicVolume returns a reference, so this writes the game's own setting. It switches between
    // 0 and 1 only: a volume of 0.5 becomes 0 and then comes back as 1.
    Game::musicVolume() = Game::musicVolume() > 0 ? 0 : 1;
    updateMusicButtonToggleState();
}

// The press is only noted here; the next update activates the back button, so it takes the same
// path as a tap. Without a back button it returns true and leaves the press to the caller.
bool Inventory::systemBackButtonActivated() {
    if (!_backButton) return true;
    _backPending = true;
    return false;
}

// Makes the view current and cross-fades from the previous one. The monster fades out behind the
// two grids, which use its space, and moves to a different height for customising.
void Inventory::transitionToView(const Ref<QORObject>& view) {
    Ref<QORObject> old = _currentView;
    _currentView = view;
    add(view);
    const bool grid = view == _gpcScroller || view == _trickyScroller;
    const double monsterAlpha = grid ? 0 : 1;
    const double viewWidth = grid ? SCROLLER_WIDTH : _width, viewHeight = grid ? SCROLLER_HEIGHT : _height;
    const double monsterY = view == _monsterCustomisationView ? MONSTER_Y_CUSTOMISE : MONSTER_Y_INVENTORY;
    _monsterListener->set_interactionEnabled(view == _invView);
    // Centres the view by its own size, replacing any position set in init. A full-screen view
    // lands at (0, 0); a grid 200 narrower than the screen starts at x = 100.
    view->setPosition((_width - viewWidth) * 0.5, (_height - viewHeight) * 0.5);
    if (old) {
        // Input stays off until the fade ends, so a tap cannot start another change of view
        // halfway.
        _listener->set_interactionEnabled(false);
        view->set_alpha(0);
        // Holding a Ref to itself keeps the screen alive until the tween's callback has run.
        Ref<Inventory> self(this);
        QORAnimator::start(0.3, 0.0);
        _monster->set_alpha(monsterAlpha);
        _monster->setPosition(_width * 0.5, monsterY);
        view->set_alpha(1);
        old->set_alpha(0);
        QORAnimator::end([self, old] {
            // Views are reused, so the old one may have become current again by the time the fade
            // ends; removing it then would empty the screen.
            if (old != self->_currentView) old->kill();
            self->_listener->set_interactionEnabled(true);
        });
        // Outside a world nothing tweens: finish at once.
        if (!world) {
            _monster->set_alpha(monsterAlpha);
            if (old != _currentView) old->kill();
            _listener->set_interactionEnabled(true);
        }
    }
    if (_monsterCustomisationView && view == _monsterCustomisationView) _monsterVisual->play(std::string("attention"));
}

void Inventory::gpcViewActivated(QORUIEvent*) { transitionToView(_gpcScroller); }

void Inventory::trickyViewActivated(QORUIEvent*) { transitionToView(_trickyScroller); }

void Inventory::monsterCustomisationActivated(QORUIEvent*) {
    Audio::press();
    // The widget is built once and kept, with smaller bubbles and a smaller spinner than the
    // default settings.
    if (!_monsterCustomisationView) {
        _monsterCustomisationView = qorkit::make<QORObject>();
        CustomisePartsLayoutSettings settings;
        settings.partBubbleRadius = 60;
        settings.spinnerRadius = 300;
        _monsterCustomisation = qorkit::make<CustomiseMonsterParts>(_monsterCustomisationParts, settings);
        _monsterCustomisation->onPartSelected = [this](const Ref<monster::MonsterPartData>& p) { addMonsterPart(p); };
        _monsterCustomisation->setPosition(_monster->get_position().x, 300);
        _monsterCustomisation->activateCategoryButtonWithIndex(1);
        _monsterCustomisationView->add(_monsterCustomisation);
    }
    _monsterVisual->play(std::string("skip"));
    // Done on each opening, because part buttons may have changed the monster since the widget was
    // last shown.
    _monsterCustomisation->setSpinnersToMatchAppearanceOfMonster(*_monsterData);
    transitionToView(_monsterCustomisationView);
}

// Visual and data are changed side by side, so the part shows at once and the monster data agrees
// with what is on screen.
void Inventory::addMonsterPart(const Ref<monster::MonsterPartData>& part) {
    _monsterVisual->addPart(part.get());
    _monsterData->addPart(part);
}

void Inventory::gpcActivated(QORUIEvent* event) {
    // Events without a target, or whose target is not a bubble, are ignored.
    if (auto* bubble = event ? dynamic_cast<phonics::BubbleView*>(event->target) : nullptr) bubble->say(true);
}

void Inventory::trickyActivated(QORUIEvent* event) {
    auto* tricky = event ? dynamic_cast<trickys::Tricky*>(event->target) : nullptr;
    // A view without a word, or a word without a sound, stays silent.
    if (tricky && tricky->word)
        if (Ref<nme::media::Sound> sound = tricky->word->get_sound()) qorkit::audio::QORAudio::play(sound, 1);
}

void Inventory::onPartButtonActivate(QORUIEvent* event) {
    if (!event || !event->target) return;
    const int i = event->target->index;
    if (i < 0 || i >= static_cast<int>(_inventoryParts.size()) || !_inventoryParts[std::size_t(i)]) return;
    const Ref<monster::MonsterPartData>& part = _inventoryParts[std::size_t(i)];
    auto* button = dynamic_cast<RoundButton*>(event->target);
    // A selected button means the part is worn, so pressing it takes off whatever is in that
    // part's slot. Otherwise the part is put on, and only then is onInventoryItemEquipped called.
    if (button && button->selected) {
        _monsterData->removePart(part->part.value_or(""));
    } else {
        _monsterData->addPart(part);
        if (onInventoryItemEquipped) onInventoryItemEquipped(part);
    }
    // The visual is given the whole data again and all buttons are refreshed, not just the pressed
    // one, so both follow from _monsterData alone.
    _monsterVisual->set_data(_monsterData);
    updatePartButtonsState();
}

// Reads each button's state from the monster data: a worn part is selected and half transparent.
// The index is used unchecked, which holds because the buttons were made from _inventoryParts.
void Inventory::updatePartButtonsState() {
    for (const Ref<RoundButton>& b : _inventoryPartsButtons) {
        const bool worn = _monsterData->hasPart(_inventoryParts[std::size_t(b->index)].get());
        b->set_selected(worn);
        b->visual->set_shareOwnerTransform(false);
        b->visual->set_alpha(worn ? 0.5 : 1);
    }
}

void Inventory::onBackButtonActivate(QORUIEvent*) {
    // Only the inventory view leads out of the screen; going back from a grid or from customising
    // returns to it.
    if (_currentView == _invView) {
        if (onExit) onExit();
    } else {
        transitionToView(_invView);
    }
}

void Inventory::onHomeButtonActivate(QORUIEvent*) {
    // A press while the overlay is still up must not restart the hold.
    if (_exitingOverlay && _exitingOverlay->parent) return;
    if (!_exitingOverlay) {
        Ref<qorkit::sys::flash::Draw> dim = qorkit::make<qorkit::sys::flash::Draw>(0x000000u);
        dim->fillColor(0x000000, 0.8);
        dim->rectangle(0, 0, _width, _height);
        _exitingOverlay = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(dim));
        _exitingOverlay->visual->setAnchor(0, 0);
        _exitingOverlay->set_zIndex(UIConsts::UI_ZINDEX);
        _exitingOverlay->add(qorkit::make<QORUIEventListener>());
        Ref<Panel> panel = qorkit::make<Panel>(400.0);
        panel->addText("Keep holding down to exit...", 22);
        _exitingProgress = qorkit::make<ProgressBar>(300, 50);
        _exitingProgress->set_zIndex(10);
        panel->addPanelObject(_exitingProgress);
        panel->addBackground();
        panel->setPositionAtAnchor(_width * 0.5, _height * 0.5, 0.5, 0.5, true);
        _exitingOverlay->add(panel);
        _exitingOverlay->setPosition(0, 0);
    }
    // The overlay is reused, so bar, time and the once-only flag are reset on each opening;
    // otherwise a new hold would start with the old progress.
    add(_exitingOverlay);
    _exitingProgress->set_progress(0);
    _exitingInputDuration = 0;
    _homeCalled = false;
    _exitingOverlay->set_alpha(0);
    QORAnimator::start(0.2, 0.0);
    _exitingOverlay->set_alpha(1);
    QORAnimator::end();
}

void Inventory::update(double dt) {
    CustomisationBase::update(dt);
    if (_backPending) {
        // Cleared before activating, so that a back press arriving during the activation is kept
        // for the next update.
        _backPending = false;
        if (_backButton) _backButton->activate();
    }
    if (!_exitingOverlay || !_exitingOverlay->parent) return;
    _exitingInputDuration += dt;
    // Half the elapsed time is added, so a full bar takes two seconds of holding; after 0.5
    // seconds it stands at 0.25.
    _exitingProgress->set_progress(_exitingProgress->progress + dt * 0.5);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    // The pointer being down anywhere counts as holding, since the button itself lies under the
    // overlay by now.
    if (pointer && pointer->get_down()) {
        // Leaving is asked for once per hold; the screen goes away afterwards.
        if (_exitingProgress->progress >= 1 && onHome && !_homeCalled) {
            _homeCalled = true;
            onHome();
        }
    } else if (_exitingInputDuration > 0.5) {
        // On release the overlay stays until more than half a second has passed since it opened,
        // so even a quick tap leaves time to see the message. Only the parent link ends here; the
        // member keeps the overlay for next time.
        _exitingOverlay->kill();
    }
}

Inventory::Objects Inventory::createGPCButtonsForData(const std::vector<Ref<phonics::GPCData>>& gpcs, Callback onActivate,
                                                      int size) {
    Objects out;
    for (const Ref<phonics::GPCData>& gpc : gpcs)
        out.push_back(addOnDown(qorkit::make<phonics::BubbleView>(Ref<phonics::BaseLearningData>(gpc), 0, double(size), -1,
                                                                  Ref<qorkit::text::IFont>(), 40.0),
                                onActivate));
    return out;
}

Inventory::Objects Inventory::createTrickysForData(const std::vector<Ref<trickys::TrickyData>>& trickies,
                                                   Callback onActivate) {
    Objects out;
    // The asset library is fetched once and shared by all the views made here.
    const Ref<qorkit::assets::QORAssetLibrary> library = trickys::Tricky::loadTrickysAssetLibrary();
    for (const Ref<trickys::TrickyData>& t : trickies) {
        Ref<trickys::Tricky> tricky = qorkit::make<trickys::Tricky>(t, library);
        if (tricky->visual) tricky->visual->set_anchor(9);
        out.push_back(addOnDown(tricky, onActivate));
    }
    return out;
}

// Reacts to the press, not the release. The same object is returned so that the call can wrap its
// creation; with no callback it comes back unchanged.
Ref<QORObject> Inventory::addOnDown(const Ref<QORObject>& object, Callback onActivate) {
    if (onActivate) {
        Ref<QORUIEventListener> listener = qorkit::make<QORUIEventListener>();
        listener->onInputDown.connect(std::move(onActivate));
        object->add(listener);
    }
    return object;
}

// Collects the tricky words met so far: goals before the player's current place, then any given
// words. Goals that are not an array give an empty list, even when words are passed.
std::vector<Ref<trickys::TrickyData>> Inventory::getAllTrickyDataForSave(
    const session::Save& save, const qorkit::Dynamic& goals, const std::optional<std::vector<Ref<phonics::WordData>>>& words) {
    std::vector<Ref<trickys::TrickyData>> result;
    if (!goals.isArray()) return result;
    std::vector<Ref<data::BaseData>> entries;
    for (std::size_t i = 0; i < goals.size(); ++i) entries.push_back(goals.get(i).asRef<data::BaseData>());
    // a is the place of the current goal and b that of the current GPC; either stays 0 when not
    // found.
    std::size_t a = 0, b = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        if (save.currentGPC && entries[i].get() == save.currentGPC.get()) b = i;
        else if (save.currentGoal && entries[i]->id == save.currentGoal) a = i;
    }
    // The further of the two places counts, and the entry there is left out as not yet met. With
    // the GPC at 4 and the goal at 7, entries 0 to 6 are taken; with neither found, none are.
    std::vector<Ref<data::BaseData>> met(entries.begin(), entries.begin() + std::ptrdiff_t(std::max(a, b)));
    if (words) met.insert(met.end(), words->begin(), words->end());
    for (const Ref<data::BaseData>& entry : met) {
        // The cast gives null for a null entry as well as for one that is not a word, so both drop
        // out here.
        auto* word = dynamic_cast<phonics::WordData*>(entry.get());
        if (!word) continue;
        Ref<trickys::TrickyData> tricky = Content::get<trickys::TrickyData>(trickys::TrickyData::kIdPrefix + word->word);
        // A word without tricky data is skipped, and one met twice keeps its first place, so each
        // appears once.
        if (tricky && std::find(result.begin(), result.end(), tricky) == result.end()) result.push_back(tricky);
    }
    return result;
}

}  // namespace kqcore::ui
