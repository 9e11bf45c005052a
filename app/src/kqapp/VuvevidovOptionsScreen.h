// The activity game's options on the game's widget kit: quick play with a given list of
// letter-sounds, up to six letter-sounds chosen one by one, or one of the predefined sets. The
// chosen letter-sounds reach onConfirm as the activity game's settings. No flow of the front end
// shows it; it is made through the class registry.
#pragma once

#include "kqcore/ui/FrontEndScreen.h"
#include "kqcore/vuvevidov/VuvevidovSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics
namespace kqcore::ui {
class Button;
class Panel;
}  // namespace kqcore::ui
namespace kqui {
class PagedScroller;
}

namespace kqapp {

class VuvevidovOptionsScreen : public kqcore::ui::FrontEndScreen {
public:
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;
    using GPCs = std::vector<GPC>;
    // Groups of sets of letter-sounds: [group][set] is one set.
    using Groups = std::vector<std::vector<GPCs>>;
    using TokenGroups = std::vector<std::vector<std::vector<std::string>>>;
    using Bubbles = std::vector<qorkit::Ref<kqcore::phonics::BubbleView>>;

    static constexpr int BUBBLE_TYPE = 0;
    static constexpr const char* LETTERS_BUTTON_TITLE = "Choose letter-sounds";
    static constexpr const char* LETTERS_SCREEN_SUBTITLE = "Choose letter-sounds to practice";
    static constexpr const char* MAIN_TITLE = "Adventure Options";
    static constexpr int MAX_LETTERS = 6;
    static constexpr double PANEL_WIDTH = 700.0;
    static constexpr const char* PLAY_TITLE = "Play!";
    static constexpr const char* QUICK_PLAY_BUTTON_TITLE = "Quick play";
    static constexpr int SETS_BUTTON_STYLE = 1;
    static constexpr const char* SETS_BUTTON_TITLE = "Choose a set of letter-sounds";
    static const TokenGroups& POTENTIAL_GPC_GROUPS();

    qorkit::Ref<kqcore::ui::Panel> _lettersScreen;
    qorkit::Ref<kqcore::ui::Panel> _mainPanel;
    qorkit::Ref<kqui::PagedScroller> _setsScreen;
    std::function<void(const kqcore::vuvevidov::VuvevidovSettings&)> onConfirm;

    VuvevidovOptionsScreen();
    ~VuvevidovOptionsScreen() override;
    using kqcore::ui::FrontEndScreen::init;
    virtual void init(double width, double height, const GPCs& quickPlayGPCs, const GPCs& availableGPCs);

    static Groups resolveAvailableGPCGroups(const GPCs& availableGPCs, const TokenGroups& potentialGroups);
    static GPCs selectedLettersFromBubbles(const Bubbles& bubbles);
    static void pulseObject(qorkit::QORObject& object);
    static void setPlayButtonEnabled(kqcore::ui::Button& button, const Bubbles& selectedBubbles);
    static void onAvailableBubblePressed(kqcore::phonics::BubbleView& bubble, const Bubbles& availableBubbles,
                                         const Bubbles& selectedBubbles, kqcore::ui::Button& playButton);
    static void onSelectedBubblePressed(kqcore::phonics::BubbleView& bubble, const Bubbles& selectedBubbles,
                                        const Bubbles& availableBubbles, kqcore::ui::Button& playButton);

    qorkit::Ref<kqcore::ui::Panel> createLettersScreen(const GPCs& availableGPCs, const std::string& subtitle);
    qorkit::Ref<kqui::PagedScroller> createSetsScreen(const Groups& groups);
    void onSetPressed(const Groups& groups, int groupIndex, int setIndex);
    void play(const GPCs& gpcs);
    bool navigateBack() override;

private:
    // The letter panel's bubbles and button, which its handlers share.
    Bubbles _availableBubbles;
    Bubbles _selectedBubbles;
    qorkit::Ref<kqcore::ui::Button> _playButton;

    void _show(const qorkit::Ref<qorkit::QORObject>& panel);
    bool _backFrom(const qorkit::Ref<qorkit::QORObject>& panel);
};

}  // namespace kqapp
