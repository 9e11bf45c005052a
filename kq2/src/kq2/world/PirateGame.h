// The riddle of the edition's finale: a rainbow across the screen with the words "boot", "loot" and
// "hoot" on it. The narrator poses the riddle and reads out "loot"; tapping it dismisses the game
// (the owner's onComplete runs once), another word is turned down and "loot" is read out again.
// Added to a world, the game lays itself out and starts.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Func.h"

#include <string>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui
namespace kqcore::phonics {
class CapsuleView;
}
namespace kqcore::ui {
class Rainbow;
}

namespace kq2::world {

class PirateGame : public qorkit::QORObject {
public:
    static constexpr const char* ANSWER = "loot";

    std::string BOOT_LOOT_HOOT;
    std::string CAN_YOU_CLICK;
    std::string FAIL;
    bool active = false;
    qorkit::Func<void()> onComplete;
    qorkit::Ref<qorkit::ui::QORUIEventListener> _listener;
    std::vector<qorkit::Ref<kqcore::phonics::CapsuleView>> _wordButtons;  // "boot", "loot", "hoot"
    qorkit::Ref<kqcore::ui::Rainbow> _rainbow;
    qorkit::Ref<qorkit::QORObject> _bubble;
    bool _dismissed = false;

    PirateGame();
    ~PirateGame() override;
    using qorkit::QORObject::init;
    void init() override;

    void added() override;
    void layout();
    void reveal(bool animated);
    // Once only: later calls (a second tap on the answer while the game shrinks, a timeout) do nothing.
    void dismiss();
    void addTimeout(double seconds, qorkit::Func<void()> callback = nullptr);
    void onpuzzleButtonActivate(qorkit::ui::QORUIEvent* event);

private:
    void sayAnswerThenOpen(qorkit::QORScript& script);
};

}  // namespace kq2::world
