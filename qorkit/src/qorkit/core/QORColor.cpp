// Packing, unpacking, conversion and blending of 0xAARRGGBB colours.
#include "qorkit/core/QORColor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace qorkit::core {

namespace {

// Turns channels into one 32-bit integer and back. The builders bring each channel to 0-255 before
// pack, which relies on that range and limits nothing itself. Fractions go through toByte, and HSV
// conversion and blending both end in fromRGBAf, so they round alike. The HSV setters read the
// other parts back from the bytes and rebuild the whole colour.
QORColor::Color pack(int r, int g, int b, int a) {
    return (QORColor::Color(a) << 24) | ((QORColor::Color(r) << 16 | QORColor::Color(g) << 8 | QORColor::Color(b)) & 0xFFFFFF);
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int QORColor::toByte(double x) {
    const double f = std::floor(x * 255 + 0.5);
    // The negated test also sends NaN to 0. Both limits come before the cast, which is undefined
    // for values outside int.
    if (!(f > 0)) return 0;
    if (f >= 255) return 255;
    return static_cast<int>(f);
}

QORColor::Color QORColor::fromRGBA(int r, int g, int b, int a) { return pack(clamp(r), clamp(g), clamp(b), clamp(a)); }

QORColor::Color QORColor::fromRGBAf(double r, double g, double b, double a) {
    return pack(toByte(r), toByte(g), toByte(b), toByte(a));
}

QORColor::Color QORColor::fromHSV(double h, double s, double v, double a) {
    h = std::fmod(h, 360.0) / 60.0;
    // fmod keeps the sign: -60 degrees is -1 here and becomes 5, the last sector.
    if (h < 0) h += 6;
    const int i = static_cast<int>(std::floor(h));
    const double f = h - i;
    const double p = (1 - s) * v, q = (1 - s * f) * v, t = (1 - s * (1 - f)) * v;
    switch (i % 6) {
        case 0: return fromRGBAf(v, t, p, a);
        case 1: return fromRGBAf(q, v, p, a);
        case 2: return fromRGBAf(p, v, t, a);
        case 3: return fromRGBAf(p, q, v, a);
        case 4: return fromRGBAf(t, p, v, a);
        default: return fromRGBAf(v, p, q, a);
    }
}

// After a 0x prefix reading stops at the first other character, so "0x12G4" gives 0x12. Without it
// other characters are skipped: "#FF8000" gives 0x00FF8000, with alpha 0 because none is added.
QORColor::Color QORColor::fromHex(std::string_view text) {
    std::string digits;
    const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (prefixed) {
        digits = text.substr(2);
    } else {
        for (char c : text)
            if (isHexDigit(c)) digits += c;
    }
    Color value = 0;
    for (char c : digits) {
        if (!isHexDigit(c)) break;
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        // Beyond eight digits the earliest ones are shifted out.
        value = (value << 4) | Color(d);
    }
    return value;
}

QORColor::Color QORColor::lerp(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return fromRGBAf(mix(get_rf(a), get_rf(b)), mix(get_gf(a), get_gf(b)), mix(get_bf(a), get_bf(b)),
                     mix(get_af(a), get_af(b)));
}

double QORColor::get_h(Color c) {
    const int r = get_r(c), g = get_g(c), b = get_b(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double d = mx - mn;
    // Greys have no hue; returning here also avoids a division by zero.
    if (mx == mn) return 0;
    // Blue above green makes the term negative: (255, 0, 128) gives about -30, which becomes 330.
    if (mx == r) return std::fmod((g - b) * 60 / d + 360, 360.0);
    if (mx == g) return (b - r) * 60 / d + 120;
    return (r - g) * 60 / d + 240;
}

double QORColor::get_s(Color c) {
    const int mx = std::max({get_r(c), get_g(c), get_b(c)}), mn = std::min({get_r(c), get_g(c), get_b(c)});
    return mx == 0 ? 0 : double(mx - mn) / mx;
}

double QORColor::get_v(Color c) { return std::max({get_r(c), get_g(c), get_b(c)}); }

double QORColor::set_h(Color& c, double v) {
    c = fromHSV(v, get_s(c), get_v(c) / 255.0, get_af(c));
    return v;
}

double QORColor::set_s(Color& c, double v) {
    c = fromHSV(get_h(c), v, get_v(c) / 255.0, get_af(c));
    return v;
}

// A value of 0 gives black, which holds no hue or saturation, so raising the value afterwards
// gives a grey.
double QORColor::set_v(Color& c, double v) {
    c = fromHSV(get_h(c), get_s(c), v / 255.0, get_af(c));
    return v;
}

}  // namespace qorkit::core
