// Key codes of physical keys and the characters they type.
#include "nme/ui/Keyboard.h"

#include <gtest/gtest.h>

using nme::ui::Keyboard;

TEST(Keyboard, PhysicalKeysGiveBrowserKeyCodes) {
    const std::pair<int, int> cases[] = {
        {4, 65},    // A
        {29, 90},   // Z
        {39, 48},   // 0
        {30, 49},   // 1
        {40, 13},   // Enter
        {41, 27},   // Escape
        {42, 8},    // Backspace
        {44, 32},   // Space
        {79, 39},   // Right
        {82, 38},   // Up
        {58, 112},  // F1
        {51, 186},  // ;
        {52, 222},  // '
        {225, 16},  // left Shift
        {228, 17},  // right Control
        {98, 96},   // keypad 0
        {0, 0},     // no key
        {300, 0},
    };
    for (auto [usage, code] : cases) EXPECT_EQ(Keyboard::keyCodeForUsage(usage), code) << usage;
}

TEST(Keyboard, CharacterCodesOfAUsLayout) {
    struct Case {
        int key;
        bool shift;
        int expected;
    } cases[] = {
        {65, false, 'a'}, {65, true, 'A'}, {50, false, '2'}, {50, true, '@'}, {48, true, ')'},
        {32, false, ' '}, {13, false, 13}, {8, false, 8},    {186, true, ':'}, {222, true, '"'},
        {191, false, '/'}, {96, false, '0'}, {37, false, 0}, {16, true, 0},   {112, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Keyboard::charCodeFor(c.key, c.shift), c.expected) << c.key;
}
