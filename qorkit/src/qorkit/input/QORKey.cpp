// US-layout characters for key codes.
#include "qorkit/input/QORKey.h"

namespace qorkit::input {

namespace {
struct Punctuation {
    int key;
    int plain;
    int shifted;
};

constexpr Punctuation kPunctuation[] = {
    {32, 32, 32},    // space
    {186, 59, 58},   // ; :
    {187, 61, 43},   // = +
    {188, 44, 60},   // , <
    {189, 45, 95},   // - _
    {190, 46, 62},   // . >
    {191, 47, 63},   // / ?
    {192, 96, 126},  // ` ~
    {219, 91, 123},  // [ {
    {220, 92, 124},  // \ |
    {221, 93, 125},  // ] }
    {222, 39, 34},   // ' "
};

// What Shift types on the digit keys 0 to 9: ) ! @ # $ % ^ & * (
constexpr int kShiftedDigits[] = {41, 33, 64, 35, 36, 37, 94, 38, 42, 40};
}  // namespace

int QORKey::toCharCode(int key, bool shift) {
    if (key >= 48 && key <= 57) return shift ? kShiftedDigits[key - 48] : key;
    if (key >= 65 && key <= 90) return shift ? key : key + 32;
    for (const auto& p : kPunctuation)
        if (p.key == key) return shift ? p.shifted : p.plain;
    return 0;
}

}  // namespace qorkit::input
