/*
 * Adds the closing steps of a planet intro to a script the caller owns and runs; nothing happens
 * until the script reaches them.
 */
#include "kq3/world/missions/IntroNotification.h"

#include "kq3/world/GameWorld.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORScript.h"

namespace kq3::world::missions {

void IntroNotification::append(qorkit::QORScript& script, kqcore::world::missions::Mission* mission,
                               const std::optional<std::string>& text) {
    // The text is copied into the step but the mission is a plain pointer, so the mission must
    // still exist when the step runs.
    script.exec([mission, text] {
        if (auto* host = dynamic_cast<kqcore::world::missions::MissionWorld*>(mission->_delegate)) {
            // Only a GameWorld also keeps the sentence as its planetTask.
            if (auto* planet = dynamic_cast<GameWorld*>(host)) planet->planetTask = text;
            host->ui->setNotification(text);
            host->ui->showNotification();
        }
        mission->completed();
    });
    script.playSound(std::string(POKE)).wait(1).playSound(std::string(SHOW_WHAT_TO_DO)).wait();
}

}  // namespace kq3::world::missions
