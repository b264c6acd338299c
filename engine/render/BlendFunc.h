#pragma once
// Blend factors as raw GL enums (the game passes values such as GL_DST_COLOR = 0x0306 directly).

#include <cstdint>

namespace engine {

struct BlendFunc {
    uint32_t src = 0x0302;  // GL_SRC_ALPHA
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    static constexpr uint32_t kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcColor = 0x0301, kSrcAlpha = 0x0302,
                              kOneMinusSrcAlpha = 0x0303, kDstAlpha = 0x0304, kOneMinusDstAlpha = 0x0305,
                              kDstColor = 0x0306, kOneMinusDstColor = 0x0307;

    // The normal blend of straight-alpha pictures.
    static constexpr BlendFunc alphaNonPremultiplied() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    // Multiplies what is beneath by the colour and adds it (brightening).
    static constexpr BlendFunc brighten() { return {kDstColor, kOne}; }
    static constexpr BlendFunc disable() { return {kOne, kZero}; }

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

}  // namespace engine
