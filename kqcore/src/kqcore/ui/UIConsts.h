// The game widget kit's icon paths, colours (0xAARRGGBB, drawn with their low 24 bits) and sizes.
#pragma once

#include <cstdint>

namespace kqcore::ui {

class UIConsts {
public:
    static constexpr const char* ICON_BACK = "kqcore/assets/ui/images/icon-back.svg";
    static constexpr const char* ICON_ARROW_LEFT = "kqcore/assets/ui/images/icon-arrow-left.svg";
    static constexpr const char* ICON_TICK = "kqcore/assets/ui/images/icon_tick_2.png";
    static constexpr const char* ICON_CROSS = "kqcore/assets/ui/images/icon_cross_2.png";
    static constexpr const char* ICON_SETTINGS = "kqcore/assets/ui/images/icon-settings.png";
    static constexpr const char* ICON_HOME = "kqcore/assets/ui/images/icon-home.png";
    static constexpr const char* ICON_ROCKET = "kqcore/assets/ui/images/icon-rocket.svg";
    static constexpr const char* ICON_MONSTER = "kqcore/assets/ui/images/icon-monster.svg";
    static constexpr const char* ICON_MAP = "kqcore/assets/ui/images/icon-map.svg";
    static constexpr double BUTTON_RADIUS = 40.0;
    static constexpr uint32_t COLOR_BACKGROUND = 0xFF5EA6C8;
    static constexpr uint32_t COLOR_BACKGROUND_DARKER = 0xFF4B88A7;
    static constexpr uint32_t COLOR_FOREGROUND = 0xFFFEEE07;
    static constexpr int OUTLINE_WIDTH = 5;
    static constexpr int UI_ZINDEX = 10000;
    // In a game world, what is fixed to the screen from this z up draws over all scenery: the HUD
    // from its deepest part (its progress bar's fill, three below it) and all that covers the HUD.
    static constexpr int OVERLAY_ZINDEX = UI_ZINDEX - 3;
    // What covers the whole HUD (its modal, the congratulations) is drawn from here up: above the
    // deepest of the HUD's own pieces (a notification word's text, two above the HUD), below the cursor.
    static constexpr int COVER_UI_ZINDEX = UI_ZINDEX + 10;
    static constexpr uint32_t COLOR_BUTTON_ORANGE = 0xFFFF9F36;
    static constexpr uint32_t COLOR_BUTTON_BLUE = 0xFF5EA6C8;
    static constexpr uint32_t COLOR_BUTTON_GREEN = 0xFF33D36B;
    static constexpr int EDGE_OFFSET = 10;
};

}  // namespace kqcore::ui
