/*
 * A small colour value with per-channel arithmetic, usable in constant expressions, plus
 * conversion from bytes and a set of named colours. The operators and FromBytes do not clamp, so a
 * result can leave 0..1 and the caller has to allow for it.
 */
#pragma once

namespace platform {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Color {
    // The defaults make a colour built without arguments opaque white.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: the difference of two opaque colours has alpha 0.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to [0, 1]
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    // From 8-bit channels, as colours are usually written down.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // 255 maps to exactly 1 and 128 to about 0.502.
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // Only declared here, because Color is still incomplete inside its own body; the inline
    // definitions below can be included from several source files.
    static const Color white;
    static const Color black;
    static const Color clear;  // transparent black
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure yellow: it differs from FromBytes(255, 255, 0) in green and blue.
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace platform
