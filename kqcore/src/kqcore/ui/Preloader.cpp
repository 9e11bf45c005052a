/*
 * Sets up the loading world and passes progress on to its bar, which init creates, so init has to
 * run before set_progress.
 */
#include "kqcore/ui/Preloader.h"

#include "kqcore/ui/ProgressBar.h"

#include "qorkit/QORCamera.h"

namespace kqcore::ui {

void Preloader::init() {
    progress = 0;
    QORWorld::init();
    set_backgroundColor(-1);
    _bar = qorkit::make<ProgressBar>(BAR_WIDTH, BAR_HEIGHT);
    _bar->set_progress(0);
    _bar->setPosition((camera->viewportWidth - BAR_WIDTH) * 0.5, (camera->viewportHeight - BAR_HEIGHT) * 0.5);
    add(_bar.get());
}

double Preloader::set_progress(double p) {
    _bar->set_progress(p);
    // Keeps the value as given, while the bar limits its own to 0..1.
    progress = p;
    return p;
}

}  // namespace kqcore::ui
