// Named Bool views over any per-key test, e.g. a helper built on the keyboard's justDown answers
// get_space() when Space went down this frame.
#pragma once

#include "qorkit/runtime/Func.h"

namespace qorkit::input {

// name, key code; in the order the helper declares them (no Tab, no punctuation).
#define QOR_KEY_HELPER_KEYS(X)                                                                            \
    X(zero, 48) X(one, 49) X(two, 50) X(three, 51) X(four, 52) X(five, 53) X(six, 54) X(seven, 55)       \
    X(eight, 56) X(nine, 57)                                                                             \
    X(a, 65) X(b, 66) X(c, 67) X(d, 68) X(e, 69) X(f, 70) X(g, 71) X(h, 72) X(i, 73) X(j, 74) X(k, 75)   \
    X(l, 76) X(m, 77) X(n, 78) X(o, 79) X(p, 80) X(q, 81) X(r, 82) X(s, 83) X(t, 84) X(u, 85) X(v, 86)   \
    X(w, 87) X(x, 88) X(y, 89) X(z, 90)                                                                  \
    X(backspace, 8) X(enter, 13) X(shift, 16) X(ctrl, 17) X(alt, 18) X(capslock, 20) X(esc, 27)          \
    X(space, 32) X(pageup, 33) X(pagedown, 34) X(end, 35) X(home, 36) X(left, 37) X(up, 38)              \
    X(right, 39) X(down, 40) X(insert, 45) X(del, 46) X(pause, 19)                                       \
    X(f1, 112) X(f2, 113) X(f3, 114) X(f4, 115) X(f5, 116) X(f6, 117) X(f7, 118) X(f8, 119) X(f9, 120)   \
    X(f10, 121) X(f11, 122) X(f12, 123)

class QORKeyHelper {
public:
    using Check = Func<bool(int)>;

    explicit QORKeyHelper(Check check) : _check(std::move(check)) {}

#define QOR_KEY_HELPER_GETTER(name, code) bool get_##name() const { return _check(code); }
    QOR_KEY_HELPER_KEYS(QOR_KEY_HELPER_GETTER)
#undef QOR_KEY_HELPER_GETTER

    Check _check;
};

}  // namespace qorkit::input
