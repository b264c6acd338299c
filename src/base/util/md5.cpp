/*
 * Hashes input in 64-byte blocks: update() tops up a partly filled buffer, runs whole blocks
 * straight from the input and keeps the tail, and finalize() appends the padding and the bit
 * length and writes the state out as the digest. The state and the bit count carry over between
 * calls, so a message may arrive in pieces of any size with the same result. The fill of the
 * buffer is not stored but derived from the bit count. The start state is set only by the
 * constructors, so one object serves one message.
 */
#include "base/util/md5.h"

#include <cstring>
#include <ostream>

namespace {

// n must lie in 1..31: at 0 the right shift would be by 32, which is undefined for a 32-bit value.
// The steps below pass 4 to 23.
inline uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Word i of a 64-byte block, read as little-endian whatever the machine.
inline uint32_t loadWord(const unsigned char* block, int i) {
    const unsigned char* p = block + 4 * i;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint32_t word;
    // A copy rather than a pointer cast, since a block taken straight from the caller's input may
    // start at an unaligned address.
    std::memcpy(&word, p, sizeof word);
    return word;
#else
    // p[0] is the lowest byte: 01 02 03 04 gives 0x04030201.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
#endif
}

// The round functions of F, H and I; G is done by stepG.
inline uint32_t roundF(uint32_t b, uint32_t c, uint32_t d) { return d ^ (b & (c ^ d)); }
inline uint32_t roundH(uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }
inline uint32_t roundI(uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }

// One of the 64 steps: a = b + ((a + f(b, c, d) + word + constant) <<< shift). The word and the
// constant are added first: they do not wait for the previous step.
template <uint32_t (*Round)(uint32_t, uint32_t, uint32_t)>
inline void step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t word, uint32_t constant, int shift) {
    // The sums here wrap modulo 2^32, which the algorithm relies on.
    a += word + constant;
    a += Round(b, c, d);
    a = b + rotateLeft(a, shift);
}

// G = (b & d) | (c & ~d): the two halves never share a bit, so they can be added one by one, and
// the half that does not need b is added before b is known.
inline void stepG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t word, uint32_t constant, int shift) {
    a += word + constant;
    a += c & ~d;
    a += b & d;
    a = b + rotateLeft(a, shift);
}

// The constants are the integer parts of 2^32 * |sin(i + 1)|, i = 0..63.
void transformBlocks(uint32_t state[4], const unsigned char* blocks, std::size_t count) {
    // The state stays in locals across all blocks and goes back to the array once at the end; a
    // count of 0 leaves it unchanged.
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; count > 0; --count, blocks += 64) {
        uint32_t x[16];
        for (int i = 0; i < 16; ++i) x[i] = loadWord(blocks, i);
        // Kept for the addition after the 64 steps, which chains this block to the ones before it.
        const uint32_t a0 = a, b0 = b, c0 = c, d0 = d;

        // The roles of a, b, c and d move on by one with each step, so four steps update each of
        // them once. This round takes the words in order.
        step<roundF>(a, b, c, d, x[0], 0xd76aa478, 7);
        step<roundF>(d, a, b, c, x[1], 0xe8c7b756, 12);
        step<roundF>(c, d, a, b, x[2], 0x242070db, 17);
        step<roundF>(b, c, d, a, x[3], 0xc1bdceee, 22);
        step<roundF>(a, b, c, d, x[4], 0xf57c0faf, 7);
        step<roundF>(d, a, b, c, x[5], 0x4787c62a, 12);
        step<roundF>(c, d, a, b, x[6], 0xa8304613, 17);
        step<roundF>(b, c, d, a, x[7], 0xfd469501, 22);
        step<roundF>(a, b, c, d, x[8], 0x698098d8, 7);
        step<roundF>(d, a, b, c, x[9], 0x8b44f7af, 12);
        step<roundF>(c, d, a, b, x[10], 0xffff5bb1, 17);
        step<roundF>(b, c, d, a, x[11], 0x895cd7be, 22);
        step<roundF>(a, b, c, d, x[12], 0x6b901122, 7);
        step<roundF>(d, a, b, c, x[13], 0xfd987193, 12);
        step<roundF>(c, d, a, b, x[14], 0xa679438e, 17);
        step<roundF>(b, c, d, a, x[15], 0x49b40821, 22);

        // The word index goes up by 5 modulo 16, starting at 1: 1, 6, 11, 0, 5 and so on.
        stepG(a, b, c, d, x[1], 0xf61e2562, 5);
        stepG(d, a, b, c, x[6], 0xc040b340, 9);
        stepG(c, d, a, b, x[11], 0x265e5a51, 14);
        stepG(b, c, d, a, x[0], 0xe9b6c7aa, 20);
        stepG(a, b, c, d, x[5], 0xd62f105d, 5);
        stepG(d, a, b, c, x[10], 0x02441453, 9);
        stepG(c, d, a, b, x[15], 0xd8a1e681, 14);
        stepG(b, c, d, a, x[4], 0xe7d3fbc8, 20);
        stepG(a, b, c, d, x[9], 0x21e1cde6, 5);
        stepG(d, a, b, c, x[14], 0xc33707d6, 9);
        stepG(c, d, a, b, x[3], 0xf4d50d87, 14);
        stepG(b, c, d, a, x[8], 0x455a14ed, 20);
        stepG(a, b, c, d, x[13], 0xa9e3e905, 5);
        stepG(d, a, b, c, x[2], 0xfcefa3f8, 9);
        stepG(c, d, a, b, x[7], 0x676f02d9, 14);
        stepG(b, c, d, a, x[12], 0x8d2a4c8a, 20);

        // Here the index goes up by 3 modulo 16, starting at 5: 5, 8, 11, 14, 1.
        step<roundH>(a, b, c, d, x[5], 0xfffa3942, 4);
        step<roundH>(d, a, b, c, x[8], 0x8771f681, 11);
        step<roundH>(c, d, a, b, x[11], 0x6d9d6122, 16);
        step<roundH>(b, c, d, a, x[14], 0xfde5380c, 23);
        step<roundH>(a, b, c, d, x[1], 0xa4beea44, 4);
        step<roundH>(d, a, b, c, x[4], 0x4bdecfa9, 11);
        step<roundH>(c, d, a, b, x[7], 0xf6bb4b60, 16);
        step<roundH>(b, c, d, a, x[10], 0xbebfbc70, 23);
        step<roundH>(a, b, c, d, x[13], 0x289b7ec6, 4);
        step<roundH>(d, a, b, c, x[0], 0xeaa127fa, 11);
        step<roundH>(c, d, a, b, x[3], 0xd4ef3085, 16);
        step<roundH>(b, c, d, a, x[6], 0x04881d05, 23);
        step<roundH>(a, b, c, d, x[9], 0xd9d4d039, 4);
        step<roundH>(d, a, b, c, x[12], 0xe6db99e5, 11);
        step<roundH>(c, d, a, b, x[15], 0x1fa27cf8, 16);
        step<roundH>(b, c, d, a, x[2], 0xc4ac5665, 23);

        // Here the index goes up by 7 modulo 16, starting at 0: 0, 7, 14, 5, 12.
        step<roundI>(a, b, c, d, x[0], 0xf4292244, 6);
        step<roundI>(d, a, b, c, x[7], 0x432aff97, 10);
        step<roundI>(c, d, a, b, x[14], 0xab9423a7, 15);
        step<roundI>(b, c, d, a, x[5], 0xfc93a039, 21);
        step<roundI>(a, b, c, d, x[12], 0x655b59c3, 6);
        step<roundI>(d, a, b, c, x[3], 0x8f0ccc92, 10);
        step<roundI>(c, d, a, b, x[10], 0xffeff47d, 15);
        step<roundI>(b, c, d, a, x[1], 0x85845dd1, 21);
        step<roundI>(a, b, c, d, x[8], 0x6fa87e4f, 6);
        step<roundI>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
        step<roundI>(c, d, a, b, x[6], 0xa3014314, 15);
        step<roundI>(b, c, d, a, x[13], 0x4e0811a1, 21);
        step<roundI>(a, b, c, d, x[4], 0xf7537e82, 6);
        step<roundI>(d, a, b, c, x[11], 0xbd3af235, 10);
        step<roundI>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
        step<roundI>(b, c, d, a, x[9], 0xeb86d391, 21);

        // Each step can be undone when the block is known; adding the values from before the block
        // keeps the whole transform from being simply run backwards.
        a += a0;
        b += b0;
        c += c0;
        d += d0;
    }
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
}

}  // namespace

MD5::MD5() { init(); }

MD5::MD5(const std::string& text) {
    init();
    update(text.data(), static_cast<uint32_t>(text.size()));
    finalize();
}

void MD5::init() {
    finished_ = false;
    std::memset(buffer_, 0, sizeof buffer_);
    std::memset(digest_, 0, sizeof digest_);
    count_[0] = 0;
    count_[1] = 0;
    // These start words are fixed by the standard; another value would change every digest.
    state_[0] = 0x67452301;
    state_[1] = 0xefcdab89;
    state_[2] = 0x98badcfe;
    state_[3] = 0x10325476;
}

// length counts output bytes and must be a multiple of 4: finalize() passes 8 for the two count
// words and 16 for the four state words. Shifts put the low byte first on every machine.
void MD5::encode(unsigned char* output, const uint32_t* input, uint32_t length) {
    for (uint32_t i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i] & 0xff);
        output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
        output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
        output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
    }
}

void MD5::transform(const unsigned char block[kBlockSize]) { transformBlocks(state_, block, 1); }

void MD5::update(const unsigned char* input, uint32_t length) {
    // Bytes already waiting in buffer_, 0 to 63: a count of 800 bits is 100 bytes, so 36 are
    // waiting.
    uint32_t index = (count_[0] / 8) % kBlockSize;
    const uint32_t low = count_[0] + (length << 3);
    // A sum below the old low word means that it wrapped, so a carry is due. The three bits that
    // length << 3 pushes out are added to the high word by length >> 29.
    if (low < count_[0]) {
        ++count_[1];
    }
    count_[0] = low;
    count_[1] += length >> 29;

    const uint32_t firstPart = kBlockSize - index;
    uint32_t i = 0;
    // With 40 bytes waiting and 100 new ones, 24 fill the buffer, one whole block runs from the
    // input and the last 12 are stored at index 0. With a length of 0 the input is not read at
    // all.
    if (length >= firstPart) {
        std::memcpy(&buffer_[index], input, firstPart);
        transform(buffer_);
        i = firstPart;
        const uint32_t wholeBlocks = (length - i) / kBlockSize;
        transformBlocks(state_, &input[i], wholeBlocks);
        i += wholeBlocks * kBlockSize;
        index = 0;
    }
    // The tail always leaves the buffer short of full, so the next call has room for at least one
    // byte.
    if (length > i) {
        std::memcpy(&buffer_[index], &input[i], length - i);
    }
}

void MD5::update(const char* input, uint32_t length) { update(reinterpret_cast<const unsigned char*>(input), length); }

MD5& MD5::finalize() {
    if (finished_) {
        return *this;
    }
    // The remaining bytes are zero, so this gives a single 1 bit followed by zeros.
    static const unsigned char padding[kBlockSize] = {0x80};
    unsigned char bits[8];
    // Taken before the padding goes in, because update() counts padding as input and would change
    // the length.
    encode(bits, count_, 8);
    const uint32_t index = (count_[0] / 8) % kBlockSize;
    // Pads to 56 bytes modulo 64, leaving 8 for the length. An index of 3 needs 53 bytes; an index
    // of 60 has no room left, so 60 bytes run into a further block. The result is 1 to 64, which
    // the padding array can supply.
    const uint32_t padLength = index < 56 ? 56 - index : 120 - index;
    update(padding, padLength);
    // These 8 bytes fill the buffer exactly, so the last block runs here and state_ is final
    // before it is encoded.
    update(bits, 8);
    encode(digest_, state_, 16);
    std::memset(buffer_, 0, sizeof buffer_);
    count_[0] = 0;
    count_[1] = 0;
    finished_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finished_) {
        return std::string();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '\0');
    for (int i = 0; i < 16; ++i) {
        // The high half comes first: byte 0x4f becomes "4f".
        text[2 * i] = kDigits[digest_[i] >> 4];
        text[2 * i + 1] = kDigits[digest_[i] & 0x0f];
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, MD5 digest) { return out << digest.hexdigest(); }

std::string md5(const std::string& text) {
    MD5 digest(text);
    return digest.hexdigest();
}

// Checks the form only; upper-case digits fail.
bool isMd5Text(std::string_view text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
