// Colours as packed 32-bit 0xAARRGGBB values: builders from bytes, fractions, HSV and hexadecimal
// text, channel accessors and interpolation. A colour is a bare integer; nothing here allocates.
#pragma once

#include <cstdint>
#include <string_view>

namespace qorkit::core {

class QORColor {
public:
    using Color = uint32_t;

    static constexpr Color WHITE = 0xFFFFFFFF;
    static constexpr Color RED = 0xFFFF0000;
    static constexpr Color GREEN = 0xFF00FF00;
    static constexpr Color BLUE = 0xFF0000FF;
    static constexpr Color BLACK = 0xFF000000;
    static constexpr Color YELLOW = 0xFFFFFF00;

    static Color _new() { return BLACK; }
    static Color fromRGBA(int r, int g, int b, int a = 255);
    static Color fromRGBAf(double r, double g, double b, double a = 1);
    static Color fromHSV(double h, double s, double v, double a = 1);
    static Color fromHex(std::string_view text);
    static Color lerp(Color a, Color b, double t);
    static double lerpf(double a, double b, double t) { return a + (b - a) * t; }

    static int clamp(int value) { return value <= 0 ? 0 : value >= 255 ? 255 : value; }
    // Fraction to byte: floor(x * 255 + 0.5), limited to 0-255.
    static int toByte(double x);

    static int get_a(Color c) { return static_cast<int>(c >> 24); }
    static int get_r(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
    static int get_g(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
    static int get_b(Color c) { return static_cast<int>(c & 0xFF); }
    static double get_af(Color c) { return get_a(c) / 255.0; }
    static double get_rf(Color c) { return get_r(c) / 255.0; }
    static double get_gf(Color c) { return get_g(c) / 255.0; }
    static double get_bf(Color c) { return get_b(c) / 255.0; }
    static double get_h(Color c);
    static double get_s(Color c);
    static double get_v(Color c);

    // Setters change the colour they are given and return the number they were given.
    static int set_a(Color& c, int v) { c = (c & 0x00FFFFFF) | (Color(clamp(v)) << 24); return v; }
    static int set_r(Color& c, int v) { c = (c & 0xFF00FFFF) | (Color(clamp(v)) << 16); return v; }
    static int set_g(Color& c, int v) { c = (c & 0xFFFF00FF) | (Color(clamp(v)) << 8); return v; }
    static int set_b(Color& c, int v) { c = (c & 0xFFFFFF00) | Color(clamp(v)); return v; }
    static double set_af(Color& c, double v) { set_a(c, toByte(v)); return v; }
    static double set_rf(Color& c, double v) { set_r(c, toByte(v)); return v; }
    static double set_gf(Color& c, double v) { set_g(c, toByte(v)); return v; }
    static double set_bf(Color& c, double v) { set_b(c, toByte(v)); return v; }
    // Hue in degrees, saturation as a fraction, value on the byte scale (as the getters read them).
    static double set_h(Color& c, double v);
    static double set_s(Color& c, double v);
    static double set_v(Color& c, double v);

    static void setf(Color& c, double r, double g, double b, double a = 1) { c = fromRGBAf(r, g, b, a); }
    static void set(Color& c, int r, int g, int b, int a = 255) { c = fromRGBA(r, g, b, a); }
    // Kept for callers that name it; it has no effect.
    static void set8(Color&, int, int) {}
};

}  // namespace qorkit::core
