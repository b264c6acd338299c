// PNG pictures.
// Dictionary: png
//
// The first byte picks the form: 'C' takes the rest as a PNG whose chunk CRCs are set right
// (so mutations reach the decoder rather than the check); anything else is taken as the file's
// bytes. Promises: a decoded picture holds width x height RGBA pixels, and its own encoding
// decodes to the same pixels.

#include <zlib.h>

#include "engine/render/Image.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (char c : bytes.substr(0, 4)) value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

// The chunks after the signature with each CRC recomputed; bytes past the last whole chunk stay.
std::string withChunkCrcs(std::string png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint64_t length = bigEndian(std::string_view(png).substr(at, 4));
        if (at + 12 + length > png.size()) break;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0L, typeAndData, static_cast<uInt>(4 + length)));
        for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
        at += 12 + length;
    }
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string bytes =
        !input.empty() && input[0] == 'C' ? withChunkCrcs(std::string(input.substr(1))) : std::string(input);
    engine::Image image;
    if (!image.loadPNG(bytes)) {
        FUZZ_CHECK(image.empty() && image.data().empty());
        return 0;
    }
    FUZZ_CHECK(image.width() > 0 && image.height() > 0);
    FUZZ_CHECK(image.data().size() == static_cast<std::size_t>(image.width()) * image.height() * 4);
    const std::string encoded = image.encodePNG();
    FUZZ_CHECK(!encoded.empty());
    engine::Image again;
    FUZZ_CHECK(again.loadPNG(encoded));
    FUZZ_CHECK(again.width() == image.width() && again.height() == image.height());
    FUZZ_CHECK(again.data() == image.data());
    return 0;
}
