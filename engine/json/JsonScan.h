#pragma once
// Byte classes of JSON text shared by the readers and the writer; with SSE2, 16 bytes at a time.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::json_scan {

inline bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

#if defined(__SSE2__)
// One bit per white-space byte of the block.
inline unsigned blankMask(__m128i block) {
    __m128i x = _mm_cmpeq_epi8(block, _mm_set1_epi8(' '));
    x = _mm_or_si128(x, _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')));
    x = _mm_or_si128(x, _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')));
    x = _mm_or_si128(x, _mm_cmpeq_epi8(block, _mm_set1_epi8('\t')));
    return static_cast<unsigned>(_mm_movemask_epi8(x));
}

// Bytes that end the plain run of a string: a quote, a backslash, a control byte.
inline unsigned stringStopMask(__m128i block) {
    const __m128i quote = _mm_cmpeq_epi8(block, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'));
    const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(block, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), control)));
}
#endif

}  // namespace engine::json_scan
