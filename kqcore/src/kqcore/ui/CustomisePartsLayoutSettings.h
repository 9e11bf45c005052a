// Sizes and positions with which a screen lays out the part customisation widget.
#pragma once

namespace kqcore::ui {

class CustomisePartsLayoutSettings {
public:
    double categoryButtonsRadius = 40;
    double categoryButtonsSpacing = 20;
    double categoryButtonsPosY = 200;
    double partBubbleRadius = 80;
    int navButtonsRadius = 40;
    double spinnerRadius = 350;
};

}  // namespace kqcore::ui
