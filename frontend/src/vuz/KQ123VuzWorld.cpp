/*
 * Drives two chains of screens: one completes a player's record until the player can be finalised,
 * the other collects practice choices until the delegate can be told to load a game. Each step
 * opens a screen with a callback, and the callback stores or forwards the choice and starts the
 * next step. Callbacks that need the world hold it weakly, so a screen that outlives the world
 * does nothing when pressed. Choices are written straight into the player and save records, which
 * later steps read again.
 */
#include "vuz/KQ123VuzWorld.h"

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/phonics/GPCData.h"
#include "kqui/CustomiseMonster.h"
#include "kqui/Panel.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/KQ123Strings.h"
#include "vuz/ScreenChooseGame.h"
#include "vuz/ScreenCreateMonster.h"
#include "vuz/ScreenPracticeAdventureOptions.h"
#include "vuz/ScreenPracticeGPCSelect.h"
#include "vuz/ScreenPracticeGPCSetSelect.h"
#include "vuz/ScreenPracticeMinigameSelect.h"
#include "vuz/ScreenPracticeModeSelect.h"
#include "vuz/TransitionOptions.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;
using kqcore::monster::MonsterData;
using kqcore::net::WebUtils;

namespace vuz {

namespace {
// Used only to look up an existing save for a player without a chosen edition; no save is created
// from it. It has to equal one of the ids built in createEditions.
const char* const DEFAULT_EDITION = "kq1";
}  // namespace

// Empties both practice lists before the base class starts, so games put in them before init are
// lost.
void KQ123VuzWorld::init(const Dynamic& options) {
    practiceGPCGames.clear();
    practiceWordGames.clear();
    VuzWorld::init(options);
}

// The order of the array matters: handleChooseGameButton takes a button's index as the position in
// it. The number given as text makes both the id and the logo path, so "2" yields the id kq2 and
// the file logo_kq2.png. That id is what ends up as the player's current_game_id.
Dynamic KQ123VuzWorld::createEditions() {
    auto edition = [](const char* n, const char* title, const char* info, const char* more) {
        return Dynamic::object({{"logo_path", std::string("app/assets/vuz/logo_kq") + n + ".png"},
                                {"id", std::string("kq") + n},
                                {"title", title},
                                {"info", info},
                                {"more", more}});
    };
    return Dynamic::array({edition("1", KQ123Strings::TitleKQ1, KQ123Strings::InfoKQ1, KQ123Strings::InfoMoreKQ1),
                           edition("2", KQ123Strings::TitleKQ2, KQ123Strings::InfoKQ2, KQ123Strings::InfoMoreKQ2),
                           edition("3", KQ123Strings::TitleKQ3, KQ123Strings::InfoKQ3, KQ123Strings::InfoMoreKQ3)});
}

// A current_game_id that is not a string counts as no choice. In that case the result may be no
// object at all, so callers must check either the choice or the save before they use it. A newly
// made save is added to the player at once, so that it belongs to the player's record before
// anything is written into it.
Dynamic KQ123VuzWorld::getOrCreateCurrentKQ123SaveForPlayer(const Dynamic& player) {
    Dynamic current = player.get("current_game_id");
    bool chosen = current.isString();
    Dynamic id = chosen ? current : Dynamic(DEFAULT_EDITION);
    Dynamic save = WebUtils::getSaveWithGameId(player.get("saves"), id);
    if (save.isObject() || !chosen) return save;
    save = WebUtils::createSave(id, 0);
    WebUtils::addSaveToPlayer(player, save);
    return save;
}

// Shows at most one screen per pass and runs again from the top when that screen is done. A new
// player who picks kq2 goes through three passes: the first opens the edition choice, the second
// makes the kq2 save and opens monster creation, the third finds both values and calls onDone.
// This ends only because each step writes its value into the record before it calls back.
void KQ123VuzWorld::tryPresentPlayerFinalisationScreens(const Dynamic& user, const Dynamic& player,
                                                        FinaliseCallback onDone) {
    Dynamic save = getOrCreateCurrentKQ123SaveForPlayer(player);
    Weak<KQ123VuzWorld> self(this);
    auto again = [self, user, onDone](const Dynamic& p) {
        if (Ref<KQ123VuzWorld> w = self.lock()) w->tryPresentPlayerFinalisationScreens(user, p, onDone);
    };
    // The edition comes first because the monster is stored in that edition's save. Until it is
    // chosen, save may be no object, and this return keeps it from being read below.
    if (!player.get("current_game_id").isString()) {
        setPlayerCurrentGame(player, again);
        return;
    }
    // If the creation screen reports no monster, nothing is stored and the next pass opens that
    // screen again.
    if (save.get("monster_appearance").isNullOrUndefined()) {
        setPlayerMonsterAppearance(player, again);
        return;
    }
    if (onDone) onDone(user, player, save);
}

// The world is locked again at the end, since the player may have spent any length of time on the
// screens in between.
void KQ123VuzWorld::tryFinalisePlayer(const Dynamic& user, const Dynamic& player) {
    Weak<KQ123VuzWorld> self(this);
    tryPresentPlayerFinalisationScreens(user, player, [self](const Dynamic& u, const Dynamic& p, const Dynamic& s) {
        if (Ref<KQ123VuzWorld> w = self.lock()) w->finalisePlayer(u, p, s);
    });
}

// The id is written before onDone runs, because the finalisation pass started by onDone reads it
// from the player again.
void KQ123VuzWorld::setPlayerCurrentGame(const Dynamic& player, PlayerCallback onDone) {
    transitionToChooseGame([player, onDone](const std::string& id) {
        WebUtils::setPlayerCurrentGameId(player, id);
        if (onDone) onDone(player);
    });
}

// The save is fetched before the screen opens, so the monster goes into the edition that was
// current then. onDone runs whether or not a monster came back.
void KQ123VuzWorld::setPlayerMonsterAppearance(const Dynamic& player, PlayerCallback onDone) {
    Dynamic save = getOrCreateCurrentKQ123SaveForPlayer(player);
    transitionToCreateMonster(Ref<MonsterData>(), [player, save, onDone](const Ref<MonsterData>& monster) {
        if (save.isObject() && monster) save.set("monster_appearance", monster->archive());
        if (onDone) onDone(player);
    });
}

// With a chosen edition the lookup makes a missing save, so save can be written without a check.
// Without one it could be no object, hence the early return. A null monster leaves the stored
// appearance as it was.
void KQ123VuzWorld::setMonsterDataForCurrentSave(const Dynamic& player, const Ref<MonsterData>& monsterData) {
    if (!player.get("current_game_id").isString()) return;
    Dynamic save = getOrCreateCurrentKQ123SaveForPlayer(player);
    if (monsterData) save.set("monster_appearance", monsterData->archive());
}

// The listener keeps the same array the screen is given, so a button's index means the same
// edition in both.
void KQ123VuzWorld::transitionToChooseGame(GameChosen onGameChosen) {
    Dynamic editions = createEditions();
    Weak<KQ123VuzWorld> self(this);
    auto listener = [self, editions, onGameChosen](Event* e) {
        if (Ref<KQ123VuzWorld> w = self.lock()) w->handleChooseGameButton(e, editions, onGameChosen);
    };
    _ui->transitionToScreen(ScreenChooseGame::ID, ScreenChooseGame::_new(get_style(), listener, editions));
}

// One index range serves two kinds of button. Below BTN_ID_MORE_START the index is the edition
// itself: 1 chooses kq2. From there on the start is subtracted, so BTN_ID_MORE_START + 1 shows the
// long text of kq2 and leaves the choice open.
void KQ123VuzWorld::handleChooseGameButton(Event* event, const Dynamic& editions, const GameChosen& onGameChosen) {
    if (!event || !event->target) return;
    int id = event->target->index;
    if (id < ScreenChooseGame::BTN_ID_MORE_START) {
        Dynamic edition = editions.get(size_t(id));
        if (onGameChosen && edition.isObject()) onGameChosen(edition.get("id").asString());
        return;
    }
    Dynamic more = editions.get(size_t(id - ScreenChooseGame::BTN_ID_MORE_START)).get("more");
    if (more.isString()) _ui->alert(more.asString(), std::nullopt, nullptr, 1500, get_style()["smallTextStyle"]);
}

// A null monster means starting from a fresh one. When the content has no monster parts, the
// screen is opened with an empty list.
void KQ123VuzWorld::transitionToCreateMonster(const Ref<MonsterData>& monsterData, MonsterCreated onCreated) {
    Ref<MonsterData> monster = monsterData ? monsterData : make<MonsterData>();
    std::vector<Ref<kqcore::monster::MonsterPartData>> parts =
        kqcore::Content::data().getAll<kqcore::monster::MonsterPartData>().value_or(
            std::vector<Ref<kqcore::monster::MonsterPartData>>{});
    Weak<KQ123VuzWorld> self(this);
    auto listener = [self, onCreated](Event* e) {
        if (Ref<KQ123VuzWorld> w = self.lock()) w->handleCreateMonsterButton(e, onCreated);
    };
    _ui->transitionToScreen(ScreenCreateMonster::ID, ScreenCreateMonster::_new(get_style(), listener, monster, parts));
}

// The monster is taken from the customising view found by name from the pressed object. If nothing
// is found, or the object is of another class, the cast gives null and onCreated receives an empty
// reference, which its receiver has to expect.
void KQ123VuzWorld::handleCreateMonsterButton(Event* event, const MonsterCreated& onCreated) {
    if (!event) return;
    QORObject* found = VuzUtils::getObjectByNameBottomUp(event->target, ScreenCreateMonster::CUSTOMISE_MONSTER_UI_NAME);
    auto* view = dynamic_cast<kqui::CustomiseMonster*>(found);
    if (onCreated) onCreated(view ? view->monsterData : Ref<MonsterData>());
}

void KQ123VuzWorld::transitionToPractice() { transitionToPracticeModeSelect(TransitionOptions::TRANSITION_SLIDE); }

// The base class has the first say, and only a screen it does not take is compared here. False
// tells the caller that neither knows the id. Without a style the screen appears with no
// transition, unlike a direct call to transitionToPracticeModeSelect, which slides.
bool KQ123VuzWorld::transitionToScreenWithHint(const std::string& screenId, std::optional<int> styleIn) {
    if (VuzWorld::transitionToScreenWithHint(screenId, styleIn)) return true;
    if (screenId != ScreenPracticeModeSelect::ID) return false;
    transitionToPracticeModeSelect(styleIn.value_or(TransitionOptions::TRANSITION_NONE));
    return true;
}

// Only the way in can be chosen by the caller; the way out is a slide in every case.
void KQ123VuzWorld::transitionToPracticeModeSelect(std::optional<int> styleIn) {
    TransitionOptions options;
    options.styleIn = styleIn.value_or(TransitionOptions::TRANSITION_SLIDE);
    options.styleOut = TransitionOptions::TRANSITION_SLIDE;
    _ui->transitionToScreen(ScreenPracticeModeSelect::ID,
                            ScreenPracticeModeSelect::_new(get_style(), _onKQ(&KQ123VuzWorld::handlePracticeModeSelectButton)),
                            options);
}

void KQ123VuzWorld::handlePracticeModeSelectButton(Event* event) {
    if (!event || !event->target) return;
    if (event->target->index == ScreenPracticeModeSelect::BTN_ID_10_MINUTE_ADVENTURE)
        transitionToPracticeAdventureOptions();
    else if (event->target->index == ScreenPracticeModeSelect::BTN_ID_SINGLE_MINIGAME)
        transitionToPracticeMinigameSelect();
}

void KQ123VuzWorld::transitionToPracticeAdventureOptions() {
    _ui->transitionToScreen(ScreenPracticeAdventureOptions::ID,
                            ScreenPracticeAdventureOptions::_new(
                                get_style(), _onKQ(&KQ123VuzWorld::handlePracticeAdventureOptionsButton)));
}

// Both ways of choosing letter-sounds end in the same callback. Quick play skips the choice and
// passes nullopt, which is not the same as an empty list: the receiver refuses an empty list.
void KQ123VuzWorld::handlePracticeAdventureOptionsButton(Event* event) {
    if (!event || !event->target) return;
    Weak<KQ123VuzWorld> self(this);
    auto chosen = [self](const GPCs& gpcs) {
        if (Ref<KQ123VuzWorld> w = self.lock()) w->handlePracticeAdventureGPCSelection(gpcs);
    };
    switch (event->target->index) {
        case ScreenPracticeAdventureOptions::BTN_ID_QUICK_PLAY: handlePracticeAdventureGPCSelection(std::nullopt); break;
        case ScreenPracticeAdventureOptions::BTN_ID_CUSTOM: transitionToPracticeGPCSelect(chosen, false); break;
        case ScreenPracticeAdventureOptions::BTN_ID_SET: transitionToPracticeGPCSetSelect(chosen); break;
        default: break;
    }
}

// The predefined groups are first matched against the letter-sounds of the loaded content, and the
// screen gets the resulting pages.
void KQ123VuzWorld::transitionToPracticeGPCSetSelect(std::function<void(const GPCs&)> onSelected) {
    auto pages = ScreenPracticeGPCSetSelect::resolveAvailableGPCGroups(
        kqcore::Phonics::gpcs(), ScreenPracticeGPCSetSelect::POTENTIAL_GPC_GROUPS());
    _ui->transitionToScreen(ScreenPracticeGPCSetSelect::ID,
                            ScreenPracticeGPCSetSelect::_new(get_style(), pages, std::move(onSelected)));
}

void KQ123VuzWorld::transitionToPracticeGPCSelect(std::function<void(const GPCs&)> onSelected, bool single) {
    _ui->transitionToScreen(ScreenPracticeGPCSelect::ID,
                            ScreenPracticeGPCSelect::_new(get_style(), kqcore::Phonics::gpcs(), single,
                                                          std::move(onSelected)));
}

// Binds a member function without holding the world. The locked reference lives until the handler
// returns, so the world cannot be destroyed in the middle of its own handler.
std::function<void(VuzWorld::Event*)> KQ123VuzWorld::_onKQ(void (KQ123VuzWorld::*handler)(Event*)) {
    Weak<KQ123VuzWorld> self(this);
    return [self, handler](Event* e) {
        if (Ref<KQ123VuzWorld> w = self.lock()) (w.get()->*handler)(e);
    };
}

Dynamic KQ123VuzWorld::_gpcArray(const GPCs& gpcs) {
    Dynamic out = Dynamic::array();
    for (const auto& g : gpcs) out.push(g);
    return out;
}

// Three cases: nullopt goes on with a gpcs entry that holds no list, an empty list is answered
// with a message and the screen stays, and a filled list is passed on as an array. Without a
// delegate the choice has no effect.
void KQ123VuzWorld::handlePracticeAdventureGPCSelection(const std::optional<GPCs>& gpcs) {
    // A chosen list that holds nothing would leave the games without a letter-sound to work on.
    if (gpcs && gpcs->empty()) {
        _ui->alert(std::string(NO_GPCS_MESSAGE));
        return;
    }
    Dynamic options = Dynamic::object({{"gpcs", gpcs ? _gpcArray(*gpcs) : Dynamic()},
                                       {"practice_type", PRACTICE_ADVENTURE}});
    if (delegate) delegate->vuzLoadGame(nullptr, curUser, options);
}

void KQ123VuzWorld::transitionToPracticeMinigameSelect() {
    Weak<KQ123VuzWorld> self(this);
    _ui->transitionToScreen(ScreenPracticeMinigameSelect::ID,
                            ScreenPracticeMinigameSelect::_new(
                                get_style(), practiceGPCGames, practiceWordGames,
                                [self](const Ref<kqcore::minigame::GameData>& game) {
                                    if (Ref<KQ123VuzWorld> w = self.lock()) w->handlePracticeMinigameSelectButton(game);
                                }));
}

// Keeps the chosen game in the callback while the letter-sound screen is open. The true asks for a
// single letter-sound, where the adventure passes false.
void KQ123VuzWorld::handlePracticeMinigameSelectButton(const Ref<kqcore::minigame::GameData>& game) {
    Weak<KQ123VuzWorld> self(this);
    transitionToPracticeGPCSelect(
        [self, game](const GPCs& gpcs) {
            if (Ref<KQ123VuzWorld> w = self.lock()) w->handlePracticeMinigameGPCSelection(game, gpcs);
        },
        true);
}

// Needs both a game and a letter-sound before it calls the delegate. The practice_type entry tells
// this request from an adventure, whose options carry no game entry.
void KQ123VuzWorld::handlePracticeMinigameGPCSelection(const Ref<kqcore::minigame::GameData>& game, const GPCs& gpcs) {
    if (gpcs.empty() || !game) {
        _ui->alert(std::string(NO_GPCS_MESSAGE));
        return;
    }
    Dynamic options = Dynamic::object({{"game", game}, {"gpcs", _gpcArray(gpcs)}, {"practice_type", PRACTICE_SINGLE_GAME}});
    if (delegate) delegate->vuzLoadGame(nullptr, curUser, options);
}

}  // namespace vuz
