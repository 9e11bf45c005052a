// The screen on which a child makes a monster or changes the one they have: a close-up greeting,
// then the part customisation widget around the monster, every chosen part put on at once; a tick
// asks whether the child is happy (close-up), a second tick finishes with the victory animation
// and a spoken congratulation, a cross goes back to editing.
#pragma once

#include "kqcore/ui/CustomisationBase.h"

#include <functional>

namespace nme::media {
class Sound;
}

namespace kqcore::ui {

class CustomiseMonsterParts;
class CustomisablePartInfo;

class CustomisationNewMonster : public CustomisationBase {
public:
    using Callback = std::function<void(const qorkit::Ref<monster::MonsterData>&)>;

    static constexpr const char* NARR_LETS_MAKE_A_MONSTER = "kqcore/assets/customisation/audio/narr_HelloLetsMakeAMonster.mp3";
    static constexpr const char* NARR_DO_YOU_WANT_TO_CHANGE_EXISTING =
        "kqcore/assets/customisation/audio/narr_HelloAgainHereIsYourMonster.mp3";
    static constexpr const char* NARR_ARE_YOU_HAPPY = "kqcore/assets/customisation/audio/narr_AreYouHappy.mp3";
    static constexpr const char* NARR_WELL_DONE = "kqcore/assets/customisation/audio/narr_WellDoneYourMonsterIsNowReady.mp3";
    static constexpr double CUSTOMISATION_INTERFACE_OFFSET_FROM_MONSTER_Y = 150;

    CustomisationNewMonster();
    ~CustomisationNewMonster() override;
    using CustomisationBase::init;
    virtual void init(const qorkit::Ref<monster::MonsterData>& data,
                      const std::vector<qorkit::Ref<monster::MonsterPartData>>& parts, bool editingExisting,
                      double width, double height);

    Callback onMonsterCreated;
    Callback onMonsterConfirmed;
    qorkit::Ref<qorkit::QORObject> _confirmButtonsPanel;
    qorkit::Ref<RoundButton> _tickButton;
    qorkit::Ref<RoundButton> _crossButton;
    qorkit::Ref<CustomiseMonsterParts> _customisePartsUI;
    bool _monsterCloseUpMode = false;
    int _narrationHandle = 0;
    bool _editingExisting = false;

    void added() override;
    void playIntro(qorkit::QORObject& monster, qorkit::QORObject& panel, bool editingExisting);
    void partSelected(const qorkit::Ref<monster::MonsterPartData>& part);
    void categoryEnter(const CustomisablePartInfo* category);
    void playNarration(const qorkit::Ref<nme::media::Sound>& sound);
    int getAudioHandle() const { return _narrationHandle; }
    void confirm(qorkit::ui::QORUIEvent* event);
    void cancel(qorkit::ui::QORUIEvent* event);
    void playMonsterCompleted(qorkit::QORObject& monster, qorkit::QORObject& panel, std::function<void()> onComplete);
    void monsterCreated();
    void setMonsterCloseUpMode(bool value, bool animated);
    void layoutConfirmPanel(bool showCross, bool animated);
    void objectBob(qorkit::QORObject& object, int phase);
    void update(double dt) override;

private:
    void _pose(bool closeUp);
    void _stopNarration();
};

}  // namespace kqcore::ui
