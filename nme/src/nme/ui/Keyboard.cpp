// The key-code and character tables.
#include "nme/ui/Keyboard.h"

#include <array>

namespace nme::ui {

namespace {

struct UsageKey {
    int usage;
    int keyCode;
};

// Physical key (USB HID usage id) to browser key code.
constexpr UsageKey kUsageKeys[] = {
    {4, 65},    // A
    {5, 66},    // B
    {6, 67},    // C
    {7, 68},    // D
    {8, 69},    // E
    {9, 70},    // F
    {10, 71},   // G
    {11, 72},   // H
    {12, 73},   // I
    {13, 74},   // J
    {14, 75},   // K
    {15, 76},   // L
    {16, 77},   // M
    {17, 78},   // N
    {18, 79},   // O
    {19, 80},   // P
    {20, 81},   // Q
    {21, 82},   // R
    {22, 83},   // S
    {23, 84},   // T
    {24, 85},   // U
    {25, 86},   // V
    {26, 87},   // W
    {27, 88},   // X
    {28, 89},   // Y
    {29, 90},   // Z
    {30, 49},   // 1
    {31, 50},   // 2
    {32, 51},   // 3
    {33, 52},   // 4
    {34, 53},   // 5
    {35, 54},   // 6
    {36, 55},   // 7
    {37, 56},   // 8
    {38, 57},   // 9
    {39, 48},   // 0
    {40, 13},   // Enter
    {41, 27},   // Escape
    {42, 8},    // Backspace
    {43, 9},    // Tab
    {44, 32},   // Space
    {45, 189},  // - _
    {46, 187},  // = +
    {47, 219},  // [ {
    {48, 221},  // ] }
    {49, 220},  // \ |
    {50, 220},  // non-US # ~
    {51, 186},  // ; :
    {52, 222},  // ' "
    {53, 192},  // ` ~
    {54, 188},  // , <
    {55, 190},  // . >
    {56, 191},  // / ?
    {57, 20},   // Caps Lock
    {58, 112},  // F1
    {59, 113},  // F2
    {60, 114},  // F3
    {61, 115},  // F4
    {62, 116},  // F5
    {63, 117},  // F6
    {64, 118},  // F7
    {65, 119},  // F8
    {66, 120},  // F9
    {67, 121},  // F10
    {68, 122},  // F11
    {69, 123},  // F12
    {70, 44},   // Print Screen
    {71, 145},  // Scroll Lock
    {72, 19},   // Pause
    {73, 45},   // Insert
    {74, 36},   // Home
    {75, 33},   // Page Up
    {76, 46},   // Delete
    {77, 35},   // End
    {78, 34},   // Page Down
    {79, 39},   // Right
    {80, 37},   // Left
    {81, 40},   // Down
    {82, 38},   // Up
    {83, 144},  // Num Lock
    {84, 111},  // keypad /
    {85, 106},  // keypad *
    {86, 109},  // keypad -
    {87, 107},  // keypad +
    {88, 13},   // keypad Enter
    {89, 97},   // keypad 1
    {90, 98},   // keypad 2
    {91, 99},   // keypad 3
    {92, 100},  // keypad 4
    {93, 101},  // keypad 5
    {94, 102},  // keypad 6
    {95, 103},  // keypad 7
    {96, 104},  // keypad 8
    {97, 105},  // keypad 9
    {98, 96},   // keypad 0
    {99, 110},  // keypad .
    {224, 17},  // left Control
    {225, 16},  // left Shift
    {226, 18},  // left Alt
    {227, 91},  // left Meta
    {228, 17},  // right Control
    {229, 16},  // right Shift
    {230, 18},  // right Alt
    {231, 92},  // right Meta
};

struct KeyChars {
    int keyCode;
    int plain;
    int shifted;
};

// Characters of the keys that type one on a US layout (letters and digits are computed).
constexpr KeyChars kKeyChars[] = {
    {8, 8, 8},        // Backspace
    {9, 9, 9},        // Tab
    {13, 13, 13},     // Enter
    {27, 27, 27},     // Escape
    {32, 32, 32},     // Space
    {46, 127, 127},   // Delete
    {106, 42, 42},    // keypad *
    {107, 43, 43},    // keypad +
    {109, 45, 45},    // keypad -
    {110, 46, 46},    // keypad .
    {111, 47, 47},    // keypad /
    {186, 59, 58},    // ; :
    {187, 61, 43},    // = +
    {188, 44, 60},    // , <
    {189, 45, 95},    // - _
    {190, 46, 62},    // . >
    {191, 47, 63},    // / ?
    {192, 96, 126},   // ` ~
    {219, 91, 123},   // [ {
    {220, 92, 124},   // \ |
    {221, 93, 125},   // ] }
    {222, 39, 34},    // ' "
};

// The characters above the digits 0 to 9.
constexpr std::array<int, 10> kShiftedDigits = {41, 33, 64, 35, 36, 37, 94, 38, 42, 40};

}  // namespace

int Keyboard::keyCodeForUsage(int usage) {
    for (const auto& k : kUsageKeys) {
        if (k.usage == usage) return k.keyCode;
    }
    return 0;
}

int Keyboard::charCodeFor(int keyCode, bool shift) {
    if (keyCode >= 65 && keyCode <= 90) return shift ? keyCode : keyCode + 32;
    if (keyCode >= 48 && keyCode <= 57) return shift ? kShiftedDigits[keyCode - 48] : keyCode;
    if (keyCode >= 96 && keyCode <= 105) return keyCode - 48;
    for (const auto& k : kKeyChars) {
        if (k.keyCode == keyCode) return shift ? k.shifted : k.plain;
    }
    return 0;
}

}  // namespace nme::ui
