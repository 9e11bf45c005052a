/*
 * Lays out two groups of minigames as icon grids on one panel and hands the pressed game's record
 * to the listener. Both groups are joined into one list, and each button carries its game's
 * position in that list. The numbering therefore runs on across the groups and must match the
 * order of joining.
 */
#include "vuz/ScreenPracticeMinigameSelect.h"

#include "kqcore/minigame/GameData.h"
#include "kqui/Panel.h"
#include "qorkit/text/QORText.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "kqui/Style.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/KQ123Strings.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;
using kqcore::minigame::GameData;

namespace vuz {

Ref<kqui::Panel> ScreenPracticeMinigameSelect::_new(const Dynamic& style, const Games& gpcGames,
                                                    const Games& wordGames, const Listener& listener) {
    Games all = gpcGames;
    all.insert(all.end(), wordGames.begin(), wordGames.end());
    Ref<kqui::Panel> panel = VuzUtils::createPanel(style, 1120, -1, false);
    panel->addText(KQ123Strings::TitleChooseMinigame, style["titleTextStyle"], 0.5);
    panel->endHeader();
    panel->addPadding();

    Dynamic iconStyle = Dynamic::object({{"outlineWidth", 4},
                                         {"fillColor", -1},
                                         {"outlineColor", style["primaryButtonStyle"].get("fillColor")}});
    // The handler owns a copy of the joined list, so it doesn't depend on the caller's vectors
    // after this method returns.
    auto handler = [all, listener](ui::QORUIEvent* e) {
        if (!e->target || !listener) return;
        size_t at = size_t(e->target->index);
        if (at < all.size()) listener(all[at]);
    };
    size_t position = 0;
    for (const Games* group : {&gpcGames, &wordGames}) {
        // The loop runs over addresses, so comparing pointers tells which heading belongs to the
        // group.
        panel->addText(group == &gpcGames ? KQ123Strings::InfoGPCGames : KQ123Strings::InfoWordGames);
        Ref<QORObject> holder = make<QORObject>();
        int n = 0;
        for (const Ref<GameData>& game : *group) {
            // The position advances before any skip, so indices stay in step with the joined list.
            // With three letter-sound games and the second null, the buttons get 0 and 2, and the
            // first word game still gets 3.
            int index = int(position++);
            if (!game || !game->id) continue;
            const std::string& id = *game->id;
            // Only the part up to the first underscore is cut: "a_b_c" gives "b_c", and an id
            // without one is used whole.
            size_t cut = id.find('_');
            std::string name = cut == std::string::npos ? id : id.substr(cut + 1);
            std::string large = "app/assets/ui/game-icons/icon-" + name + ".png";
            // The large icon wins if it exists, otherwise the record's own path is used; a game
            // with neither gets no button.
            std::optional<std::string> path = assets::QORAssets::exists(large) ? std::optional(large) : game->iconPath;
            if (!path) continue;
            Ref<kqui::RoundButton> button =
                make<kqui::RoundButton>(60, assets::QORAssets::getGraphic(path), iconStyle);
            button->index = index;
            button->get_onActivate().connect(handler);
            // n counts only buttons really made, so skipped games leave no gap. The seventh has n
            // = 6, thus column 0, row 1, at (70, 140).
            int c = n % 6, r = n / 6;
            button->setPosition((c + 0.5) * ICON_RADIUS, r * ICON_RADIUS);
            holder->addObject(button.get());
            ++n;
        }
        panel->addPanelObject(*holder);
    }
    panel->addBackground();
    return panel;
}

}  // namespace vuz
