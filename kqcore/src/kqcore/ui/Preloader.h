// The world shown while the game loads its assets: a progress bar centred on the screen.
#pragma once

#include "qorkit/QORWorld.h"

namespace kqcore::ui {

class ProgressBar;

class Preloader : public qorkit::QORWorld {
public:
    static constexpr int BAR_WIDTH = 200;
    static constexpr int BAR_HEIGHT = 50;

    void init() override;

    double progress = 0;
    qorkit::Ref<ProgressBar> _bar;

    double set_progress(double p);
};

}  // namespace kqcore::ui
