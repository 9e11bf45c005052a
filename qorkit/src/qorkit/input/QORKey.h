// Browser-style virtual key codes as the platform delivers them, and the characters a US layout
// types for them.
#pragma once

namespace qorkit::input {

struct QORKey {
    static constexpr int Zero = 48, One = 49, Two = 50, Three = 51, Four = 52, Five = 53, Six = 54,
                         Seven = 55, Eight = 56, Nine = 57;
    static constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73, J = 74,
                         K = 75, L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82, S = 83, T = 84,
                         U = 85, V = 86, W = 87, X = 88, Y = 89, Z = 90;
    static constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18,
                         Capslock = 20, Esc = 27;
    static constexpr int Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                         Right = 39, Down = 40;
    static constexpr int Insert = 45, Del = 46, Pause = 19;
    static constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
                         F9 = 120, F10 = 121, F11 = 122, F12 = 123;
    static constexpr int Semicolon = 186, Equal = 187, Comma = 188, Minus = 189, Period = 190, Slash = 191,
                         Backquote = 192;
    static constexpr int Leftbracket = 219, Backslash = 220, Rightbracket = 221, Quote = 222;

    // The character code typed for `key`, or 0 for keys that type nothing.
    static int toCharCode(int key, bool shift);
};

}  // namespace qorkit::input
