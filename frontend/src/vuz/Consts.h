// The front end's named constants: colours (32-bit ARGB), the design size of a screen, panel
// widths, paddings, control heights, font sizes, icon paths and web addresses.
#pragma once

#include <cstdint>

namespace vuz {

// Gathers the front end's shared values as compile-time constants, read through the class name
// with no object needed. As static constexpr members they are implicitly inline, so they can be
// bound to references, as std::max does, without a definition in a .cpp file. The strings are
// plain char pointers: compare their contents, since == would compare addresses.
class Consts {
public:
    static constexpr const char* CACHE = "vuz";
    // Reading the bytes from the top, 0xffef6596 is alpha 255, red 239, green 101, blue 150. The
    // leading ff must stay: without it the alpha byte would be 0, which is fully transparent.
    static constexpr uint32_t COLOR_PINK = 0xffef6596;
    static constexpr uint32_t COLOR_SOFT_PINK = 0xffeeb4cd;
    static constexpr uint32_t COLOR_PURPLE = 0xff7e64ab;
    static constexpr uint32_t COLOR_ORANGE = 0xfff17121;
    static constexpr uint32_t COLOR_OFF_BLACK = 0xff404040;
    static constexpr uint32_t COLOR_RED = 0xffdc384a;
    static constexpr uint32_t COLOR_BLUE = 0xff1a8dc8;
    // Together with BASE_SCREEN_HEIGHT this is a 4:3 area, and the panel widths below are chosen
    // in the same units.
    static constexpr double BASE_SCREEN_WIDTH = 1500;
    static constexpr double BASE_SCREEN_HEIGHT = 1125;
    // Centred on the 1500 wide base screen, this leaves 190 on each side; the wide panel leaves
    // 100 and the narrow one 255.
    static constexpr double PANEL_WIDTH = 1120;
    static constexpr double PANEL_WIDE_WIDTH = 1300;
    static constexpr double PANEL_NARROW_WIDTH = 990;
    static constexpr double ERROR_WIDTH = 800;
    // The three component paddings are int while the other sizes are double, so dividing one by an
    // int truncates: 30 / 4 gives 7, not 7.5.
    static constexpr int COMPONENT_PADDING_SPACED = 60;
    static constexpr int COMPONENT_PADDING_COMPACT = 40;
    static constexpr int COMPONENT_PADDING_ULTRA_COMPACT = 30;
    // Equal to TEXTFIELD_HEIGHT but independent of it, so buttons and fields keep matching heights
    // only if both are changed.
    static constexpr double RECT_BUTTON_HEIGHT = 120;
    static constexpr double TEXTFIELD_HEIGHT = 120;
    // Taken off both sides of PANEL_WIDTH, it leaves 1120 - 2 * 80 = 960 for the content.
    static constexpr double PANEL_X_PADDING = 80;
    // Pop-up panels (messages, the loading panel, the update prompt) are drawn opaque: over the
    // dimmed screen, their text must not mix with the screen's.
    static constexpr double POP_UP_PANEL_ALPHA = 1;
    static constexpr double BUTTON_BUTTON_Y_SPACING = 50;
    static constexpr double BUTTON_LINK_TEXT_Y_SPACING = 60;
    static constexpr double CHECKBOX_SIZE = 90;
    static constexpr double TEXT_BASE_FONT_SIZE = 48;
    static constexpr double TEXT_TITLE_FONT_SIZE = 64;
    static constexpr double TEXT_SMALL_TITLE_FONT_SIZE = 56;
    static constexpr double TEXT_SMALL_FONT_SIZE = 40;
    // The same value as COLOR_OFF_BLACK, written out again, so changing one does not change the
    // other.
    static constexpr uint32_t TEXT_COLOR = 0xff404040;
    // The compiler does not check these paths against the assets. FrontEndController also spells
    // out the back and loading icon paths itself, so moving the folder means changing them there
    // too.
    static constexpr const char* ICON_CHECK_PATH = "kqoog/assets/icon_check.png";
    static constexpr const char* ICON_CLASS_CODE_PATH = "kqoog/assets/icon_class_code.png";
    static constexpr const char* ICON_CLOSE_PATH = "kqoog/assets/icon_close.png";
    static constexpr const char* ICON_EMAIL_SENT_PATH = "kqoog/assets/icon_email_sent.png";
    static constexpr const char* ICON_EMAIL_WRONG_PATH = "kqoog/assets/icon_email_wrong.png";
    static constexpr const char* ICON_EMAIL_PATH = "kqoog/assets/icon_email.png";
    static constexpr const char* ICON_HOME_EDUCATOR_PATH = "kqoog/assets/icon_home_educator.png";
    static constexpr const char* ICON_HOME_PATH = "kqoog/assets/icon_home.png";
    static constexpr const char* ICON_OTHER_PATH = "kqoog/assets/icon_other.png";
    static constexpr const char* ICON_PARENT_PATH = "kqoog/assets/icon_parent.png";
    static constexpr const char* ICON_PASSWORD_WRONG_PATH = "kqoog/assets/icon_password_wrong.png";
    static constexpr const char* ICON_PASSWORD_PATH = "kqoog/assets/icon_password.png";
    static constexpr const char* ICON_PLAYER_NAME_PATH = "kqoog/assets/icon_player_name.png";
    static constexpr const char* ICON_PLAYER_PASSWORD_PATH = "kqoog/assets/icon_player_password.png";
    static constexpr const char* ICON_SCHOOL_PATH = "kqoog/assets/icon_school.png";
    static constexpr const char* ICON_TEACHER_PATH = "kqoog/assets/icon_teacher.png";
    static constexpr const char* ICON_WARNING_PATH = "kqoog/assets/icon_warning.png";
    static constexpr const char* ICON_JOIN_UPLOAD_PATH = "kqoog/assets/icon_join_upload.png";
    static constexpr const char* ICON_JOIN_SYNC_PATH = "kqoog/assets/icon_join_sync.png";
    static constexpr const char* ICON_JOIN_PLAYERS_PATH = "kqoog/assets/icon_join_players.png";
    static constexpr const char* ICON_INFO_PATH = "kqoog/assets/icon_info.png";
    static constexpr const char* ICON_GOODBYE_PATH = "kqoog/assets/icon_goodbye.png";
    static constexpr const char* ICON_TICK_PATH = "kqoog/assets/icon_tick.png";
    static constexpr const char* ICON_SHOWN_PATH = "kqoog/assets/icon_shown.png";
    static constexpr const char* ICON_HIDDEN_PATH = "kqoog/assets/icon_hidden.png";
    // The maker's web site and help centre (build settings; the paths are fixed).
    static constexpr const char* URL_TERMS = "https://www.kq123.app/legals";
    static constexpr const char* URL_HELP = "https://www.kq123.app/help";
    static constexpr const char* URL_TRANSFER_HELP =
        "https://help.kq123.app/en/articles/5458803-how-do-i-transfer-players-to-another-account";
};

}  // namespace vuz
