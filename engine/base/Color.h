/*
 * Plain colour values with conversions between them; a default-constructed colour is white, and
 * opaque where it has alpha. Going from floats to bytes clamps and rounds, while going from bytes
 * to floats divides by 255, so a byte survives the trip to float and back.
 */
#pragma once
// Colours: three or four bytes (0..255) and four floats (0..1).

#include <cstdint>

namespace engine {

// Declared ahead because Color4B's constructor takes a reference to it; that constructor's body
// needs the full type and so lives in Color.cpp.
struct Color4F;

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    // From a 0xRRGGBB integer; bits above the low 24 are ignored.
    static constexpr Color3B fromRGB(uint32_t rgb) {
        // 0x12FF8000 gives red 0xFF, green 0x80 and blue 0x00; the 0x12 is masked away.
        return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                static_cast<uint8_t>(rgb & 0xFF)};
    }
    constexpr uint32_t toRGB() const { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b}; }
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, since the class is still incomplete at this point; the inline
    // definitions follow below.
    static const Color3B WHITE;
    static const Color3B BLACK;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    // Explicit because it loses precision and range.
    explicit Color4B(const Color4F& c);
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Alpha is taken as given, without clamping.
    constexpr Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
    // Exact comparison: colours that differ by a rounding error are unequal, and a NaN channel
    // makes a colour unequal even to itself.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};

// A float in 0..1 to a byte, rounded to nearest and clamped.
uint8_t colorByteFromFloat(float value);

}  // namespace engine
