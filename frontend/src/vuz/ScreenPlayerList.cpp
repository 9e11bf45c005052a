/*
 * Lets the user pick a player, in one of two layouts chosen by how many players there are. The
 * grid turns each player into an entry with a monster and reports selections through the listener.
 * The name panel offers the players as suggestions and keeps the guid of the picked one in an
 * invisible field beside the typed name. Both read their optional settings from one options
 * object, where a missing or wrongly typed entry means the default.
 */
#include "vuz/ScreenPlayerList.h"

#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "qorkit/ui/QORUIEvent.h"
#include "kqui/TextField.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "vuz/Consts.h"
#include "vuz/PlayerList.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;
using kqcore::monster::MonsterData;
using kqcore::net::WebUtils;

namespace vuz {

namespace {

Ref<RefCounted> classCodeIcon() {
    return assets::QORAssets::getGraphic(std::string(Consts::ICON_CLASS_CODE_PATH), std::string(Consts::CACHE));
}

// An empty string counts as text and is returned as it is; only values that are not strings give
// the fallback.
std::string textOr(const Dynamic& v, const std::string& fallback) { return v.isString() ? v.asString() : fallback; }

}  // namespace

// A group object supplies its own players, otherwise all players of the user are taken. The count
// alone then decides the layout: 8 players get the grid and 9 the name panel, so a small class
// sees the grid as well.
Ref<kqui::Panel> ScreenPlayerList::_new(const Dynamic& style, const Listener& listener, const Dynamic& user,
                                        const Dynamic& group, const Dynamic& optionsIn) {
    // Replacing anything that is not an object lets the code below read options without checking
    // each time.
    Dynamic options = optionsIn.isObject() ? optionsIn : Dynamic::object({{"getMonsterForSaveFunc", nullptr}});
    Dynamic players = group.isObject() ? group.get("players") : WebUtils::getAllPlayersFromUser(user);
    if (players.size() <= size_t(MAX_PLAYERS)) return createPlayerList(style, listener, user, group, players, options);
    return createEnterPlayerName(style, listener, user, group, players, options);
}

// The result has one entry per player in the same order; a player without a usable save is kept
// and gets a default monster.
std::vector<Dynamic> ScreenPlayerList::getPlayerListMonsters(const Dynamic& user, const Dynamic& players,
                                                             const Dynamic& gameIds,
                                                             const Dynamic& getMonsterForSaveFunc) {
    Ref<RefCounted> icon = classCodeIcon();
    std::vector<Dynamic> entries;
    for (size_t i = 0; i < players.size(); ++i) {
        Dynamic player = players.get(i);
        Dynamic saves = player.get("saves");
        // With exactly one game id the save of that game is taken. With any other number the saves
        // are filtered by the ids and the most recently played one is used.
        Dynamic save = gameIds.size() == 1 ? WebUtils::getSaveWithGameId(saves, gameIds.get(size_t(0)))
                                           : WebUtils::getMostRecentlyPlayedSave(
                                                 WebUtils::filterSavesForGameIds(saves, gameIds));
        Ref<MonsterData> monster;
        if (getMonsterForSaveFunc.isFunction() && save.isObject())
            monster = getMonsterForSaveFunc.call({save}).asRef<MonsterData>();
        // Covers a missing callback, a missing save and a callback that returns no MonsterData, so
        // each entry has a monster to show.
        if (!monster) monster = make<MonsterData>();
        bool primary = WebUtils::userIsPrimaryGuardianOfPlayer(user, player);
        entries.push_back(Dynamic::object({{"badge", primary ? Dynamic() : Dynamic(icon)},
                                           {"monsters", Dynamic::array({monster})},
                                           {"guid", player.get("guid")},
                                           {"name", player.get("name")}}));
    }
    return entries;
}

// The group is not used here. The panel has no edge or component padding because the message box
// and the grid are both made as wide as the panel, 1500.
Ref<kqui::Panel> ScreenPlayerList::createPlayerList(const Dynamic& style, const Listener& listener, const Dynamic& user,
                                                    const Dynamic&, const Dynamic& players, const Dynamic& options) {
    std::vector<Dynamic> entries =
        getPlayerListMonsters(user, players, options.get("gameIds"), options.get("getMonsterForSaveFunc"));
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1500, 955, false);
    panel->set_edgePadding(0);
    panel->componentPadding = 0;
    Dynamic message = options.get("message");
    if (message.isString()) {
        Ref<kqui::Panel> box = VuzUtils::createPanel(style, 1500, -1, false);
        box->set_edgePadding(40);
        box->addText(message.asString());
        box->addBackground();
        panel->addObjectToPanel(*box);
    }
    Ref<PlayerList> grid = make<PlayerList>(style.get("textStyle"), 1500, 955);
    grid->name = OBJ_ID_PLAYER_LIST;
    Dynamic addButton = options.get("addPlayerButton");
    // Only a real boolean true adds the button; a number or a string counts as off. Passing
    // nullopt is how the grid is told to leave it out.
    grid->setPlayers(entries, addButton.isBool() && addButton.asBool() ? std::optional<std::string>("Add player")
                                                                       : std::nullopt);
    grid->onSelect = listener;
    panel->addObject(grid.get());
    Dynamic attention = options.get("attractAttention");
    if (attention.isBool() && attention.asBool()) grid->set_attractAttention(true);
    return panel;
}

Ref<kqui::Panel> ScreenPlayerList::createEnterPlayerName(const Dynamic& style, const Listener& listener,
                                                         const Dynamic& user, const Dynamic& group,
                                                         const Dynamic& players, const Dynamic& options) {
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 990, -1, false);
    panel->componentPadding = 40;
    // The title is the first text found among the option, the group's name and "Start playing".
    std::string title = textOr(options.get("enterNamePanelTitle"),
                               group.isObject() ? textOr(group.get("name"), "Start playing") : "Start playing");
    panel->addText(title, style["titleTextStyle"]);
    Dynamic info = options.get("enterNamePanelInfo");
    if (info.isString()) panel->addText(info.asString(), nullptr, 0);

    Ref<kqui::TextField> nameField = panel->addTextField(
        Dynamic::object({{"image", assets::QORAssets::getGraphic(std::string(Consts::ICON_PLAYER_NAME_PATH))},
                         {"text", "Enter player name"}}),
        "", nullptr, TXT_ID_PLAYER_NAME);
    nameField->set_zIndex(10);
    if (players.size() > 0) {
        Ref<RefCounted> icon = classCodeIcon();
        Dynamic suggestions = Dynamic::array();
        // Each player gets a suggestion, and in the same order, because the handler below uses the
        // suggestion's index to look up the player. Skipping or sorting entries here would select
        // the wrong one.
        for (size_t i = 0; i < players.size(); ++i) {
            Dynamic player = players.get(i);
            Dynamic s = Dynamic::object({{"text", player.get("name")}});
            // The icon marks players for whom this user is not the primary guardian.
            if (!WebUtils::userIsPrimaryGuardianOfPlayer(user, player)) s.set("icon", icon);
            suggestions.push(s);
        }
        nameField->suggestionValues = suggestions;
    }
    Dynamic confirm = options.get("confirmButtonTitle");
    nameField->nextButton = panel->addButton(kqui::ElementContent::fromString(textOr(confirm, "Play")), listener,
                                             BTN_ID_ENTER_NAME_OK)
                                .get();

    // The guid field only carries data, so it must take no room. The content height is saved
    // before it is added and put back afterwards, ahead of addBackground, so that the background
    // is added with the height of the visible content.
    double heightBefore = panel->contentHeight;
    Ref<kqui::TextField> guidField = panel->addTextField(kqui::ElementContent::fromString(""), "",
                                                         Dynamic::object({{"textSize", 1}}), TXT_ID_PLAYER_GUID);
    guidField->set_alpha(0);
    panel->contentHeight = heightBefore;
    panel->addBackground();

    // The handlers are stored on the name field itself, so a strong reference to it would be a
    // cycle and the field would never be freed.
    Weak<kqui::TextField> nameWeak(nameField), guidWeak(guidField);
    Dynamic list = players;
    nameField->onSuggestionActivated = [nameWeak, guidWeak, list](int index) {
        Ref<kqui::TextField> n = nameWeak.lock(), g = guidWeak.lock();
        // The sign is tested before the cast to size_t, and an index past the end of the list is
        // ignored.
        if (!n || !g || index < 0 || size_t(index) >= list.size()) return;
        Dynamic player = list.get(size_t(index));
        n->set_text(textOr(player.get("name"), ""));
        // The guid is stored with the name because names can repeat: with two players called Sam,
        // only the guid says which one was picked.
        g->set_text(textOr(player.get("guid"), ""));
    };
    if (ui::QORUIEventListener* input = &nameField->get_listener())
        input->onKeyDown.connect([guidWeak](ui::QORUIKeyEvent*) {
            // A key press may change the name, after which the stored guid could belong to another
            // player. Clearing it leaves the typed name to stand alone until a suggestion is
            // picked again.
            if (Ref<kqui::TextField> g = guidWeak.lock()) g->set_text(std::nullopt);
        });
    return panel;
}

}  // namespace vuz
