#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(Image, PNGRoundTripKeepsEveryChannel) {
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 1, 2, 3, 4, 9, 8, 7, 6};
    Image image(3, 2, rgba);
    std::string png = image.encodePNG();
    ASSERT_FALSE(png.empty());
    Image back;
    ASSERT_TRUE(back.loadPNG(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.data(), rgba);
    EXPECT_EQ(back.pixel(1, 0), 0x00FF0080u);
    EXPECT_EQ(back.pixel(0, 1), 0x0A141E28u);
    EXPECT_EQ(back.pixel(5, 5), 0u);

    std::string path = ::testing::TempDir() + "image_roundtrip_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(image.savePNG(path));
    Image fromFile;
    ASSERT_TRUE(fromFile.loadPNGFile(path));
    EXPECT_EQ(fromFile.data(), rgba);
    std::remove(path.c_str());
}

std::string bigEndian(uint32_t v) {
    return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// One PNG chunk with its CRC; `declared` replaces the length field when given.
std::string chunk(const std::string& type, const std::string& data, int64_t declared = -1) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(declared >= 0 ? uint32_t(declared) : uint32_t(data.size())) + body +
           bigEndian(static_cast<uint32_t>(crc));
}

std::string header(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5));
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Image, TinyFilesThatClaimHugeSizesAreRefusedBeforeAllocating) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // A text chunk whose length field claims about 1.9 GB, its data missing (41 bytes in all).
    auto text = [](const char* type) { return header(1, 1) + bigEndian(0x7A000000u) + type; };
    const std::string idat = chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8));
    const Case cases[] = {
        {"tEXt", text("tEXt"), "chunk tEXt declares 2046820352 bytes"},
        {"zTXt", text("zTXt"), "chunk zTXt declares"},
        {"iTXt", text("iTXt"), "chunk iTXt declares"},
        {"IDAT longer than the file", header(1, 1) + chunk("IDAT", "xy", 4096), "chunk IDAT declares 4096"},
        {"16384 x 16384 in 65 bytes", header(16384, 16384) + idat + chunk("IEND", ""), "the header claims 16384 rows"},
        // The decoder sizes the picture by the first header; a small second one must not hide it.
        {"a second header", header(241, 524304) + idat + header(1, 1).substr(8) + chunk("IEND", ""),
         "IHDR given twice"},
        // Rows of 7 one-bit pixels still take two bytes each (a partial byte and the filter byte).
        {"30000000 rows of 7 bits",
         std::string("\x89PNG\r\n\x1a\n", 8) +
             chunk("IHDR", bigEndian(7) + bigEndian(30000000) + std::string("\x01\0\0\0\0", 5)) + idat +
             chunk("IEND", ""),
         "the header claims 30000000 rows"},
        // Enough image data for its rows, but no texture is that large (it would decode to 1 GiB).
        {"16384 x 16384 grey in 255 KiB",
         std::string("\x89PNG\r\n\x1a\n", 8) +
             chunk("IHDR", bigEndian(16384) + bigEndian(16384) + std::string("\x08\0\0\0\0", 5)) +
             chunk("IDAT", std::string(255 * 1024, '\0')) + chunk("IEND", ""),
         "more than a texture can hold"},
    };
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { errors.push_back(line); });
    const long before = peakKilobytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        Image image;
        EXPECT_FALSE(image.loadPNG(c.bytes));
        EXPECT_TRUE(image.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
    engine::setLogSink({});
    EXPECT_EQ(text("tEXt").size(), 41u);
    EXPECT_LT(peakKilobytes() - before, 16 * 1024);

    // A large picture that compresses well still loads.
    const Image flat(1024, 1024, std::vector<uint8_t>(1024 * 1024 * 4, 0));
    Image back;
    ASSERT_TRUE(back.loadPNG(flat.encodePNG()));
    EXPECT_EQ(back.width(), 1024);
}

// A picture written by libpng's full writer from its rows; `settings` adds filters or chunks.
std::string writePNG(int width, int height, int bitDepth, int colorType, bool interlaced,
                     std::vector<std::vector<png_byte>>& rows,
                     const std::function<void(png_structp, png_infop)>& settings = {}) {
    std::vector<png_bytep> pointers;
    for (std::vector<png_byte>& row : rows) pointers.push_back(row.data());
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (settings) settings(png, info);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A 16-bit RGBA picture, interlaced (Adam7) or not.
std::string png16(int width, int height, const std::vector<uint16_t>& samples, bool interlaced) {
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(width * 8));
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < width * 4; ++i) {
            const uint16_t v = samples[(y * width) * 4 + i];
            rows[y][i * 2] = static_cast<png_byte>(v >> 8);
            rows[y][i * 2 + 1] = static_cast<png_byte>(v & 0xFF);
        }
    }
    return writePNG(width, height, 16, PNG_COLOR_TYPE_RGB_ALPHA, interlaced, rows);
}

// Interlaced 16-bit pictures (posters may be such files) decode to the pixels of the same picture
// without interlacing: within one step, and a few in the darkest tones, where libpng's own 8-bit
// output rounds coarsely (before, half the rows were off by up to 255).
TEST(Image, SixteenBitInterlacedPicturesDecodeLikeTheirPlainTwins) {
    const int w = 37, h = 29;
    std::vector<uint16_t> samples(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &samples[(y * w + x) * 4];
            p[0] = static_cast<uint16_t>(x * 1771 + y * 13);
            p[1] = static_cast<uint16_t>(y * 2251);
            p[2] = static_cast<uint16_t>((x * y * 977) & 0xFFFF);
            p[3] = (x + y) % 5 == 0 ? 0 : static_cast<uint16_t>(65535 - x * 311);
        }
    const std::string plainFile = png16(w, h, samples, false);
    const std::string interlacedFile = png16(w, h, samples, true);
    ASSERT_FALSE(interlacedFile.empty());
    ASSERT_EQ(uint8_t(interlacedFile[28]), 1) << "the writer interlaced it";
    Image plain, interlaced;
    ASSERT_TRUE(plain.loadPNG(plainFile));
    ASSERT_TRUE(interlaced.loadPNG(interlacedFile));
    ASSERT_EQ(interlaced.width(), w);
    ASSERT_EQ(interlaced.height(), h);
    int worst = 0, worstBright = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const uint16_t sample = samples[(y * w + x) * 4 + c];
                // Colour under full transparency shows nothing and is not kept.
                if (c < 3 && samples[(y * w + x) * 4 + 3] == 0) continue;
                const int shift = 24 - 8 * c;
                const int d =
                    std::abs(int((plain.pixel(x, y) >> shift) & 0xFF) - int((interlaced.pixel(x, y) >> shift) & 0xFF));
                worst = std::max(worst, d);
                if (sample >= 1024) worstBright = std::max(worstBright, d);
            }
    EXPECT_LE(worstBright, 1);
    EXPECT_LE(worst, 8);
}

// An 8-bit picture (RGB or RGBA) with one row filter, and with a gamma chunk when asked.
std::string png8(int width, int height, int colorType, int filter, bool gamma) {
    const int channels = colorType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(width * channels));
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < width * channels; ++i) rows[y][i] = static_cast<png_byte>((i * 37 + y * 11) ^ (i * y));
    return writePNG(width, height, 8, colorType, false, rows, [&](png_structp png, png_infop info) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
        if (gamma) png_set_gAMA_fixed(png, info, 70000);
    });
}

// libpng's simplified reader, asked for 8-bit RGBA: the pixels every picture must decode to.
std::vector<uint8_t> simplifiedRgba(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

// Plain 8-bit pictures are read straight into place, others through the simplified reader: each
// filter, with and without alpha, and a gamma chunk that changes the colours, decode as libpng's
// simplified reader decodes them.
TEST(Image, EightBitPicturesDecodeAsTheSimplifiedReaderDoes) {
    struct Case {
        const char* what;
        int colorType;
        int filter;
        bool gamma;
    };
    const Case cases[] = {
        {"RGBA, no filter", PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, false},
        {"RGBA, sub", PNG_COLOR_TYPE_RGBA, PNG_FILTER_SUB, false},
        {"RGBA, up", PNG_COLOR_TYPE_RGBA, PNG_FILTER_UP, false},
        {"RGBA, average", PNG_COLOR_TYPE_RGBA, PNG_FILTER_AVG, false},
        {"RGBA, Paeth", PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH, false},
        {"RGBA, filters chosen per row", PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, false},
        {"RGB, filters chosen per row", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, false},
        {"RGB, Paeth", PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH, false},
        {"RGBA with gamma", PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, true},
        {"RGB with gamma", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = png8(53, 31, c.colorType, c.filter, c.gamma);
        ASSERT_FALSE(file.empty());
        const std::vector<uint8_t> expected = simplifiedRgba(file);
        ASSERT_EQ(expected.size(), 53u * 31u * 4u);
        Image image;
        ASSERT_TRUE(image.loadPNG(file));
        EXPECT_EQ(image.width(), 53);
        EXPECT_EQ(image.height(), 31);
        EXPECT_EQ(image.data(), expected);
    }
    const std::vector<uint8_t> gammaPixels = simplifiedRgba(png8(53, 31, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, true));
    EXPECT_NE(gammaPixels, simplifiedRgba(png8(53, 31, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, false)))
        << "the gamma chunk changes the colours";

    // A damaged byte in the image data, its chunk CRC unchanged, and image data cut short.
    std::string file = png8(53, 31, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, false);
    const size_t idat = file.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::string damaged = file;
    damaged[idat + 40] = char(damaged[idat + 40] ^ 0x5A);
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { errors.push_back(line); });
    Image image;
    EXPECT_FALSE(image.loadPNG(damaged));
    EXPECT_TRUE(image.empty());
    std::string cut = file.substr(0, idat + 60);
    EXPECT_FALSE(image.loadPNG(cut));
    engine::setLogSink({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("decoding failed"), std::string::npos) << errors[0];
}

// A grey 16-bit interlaced picture of one shade: a few kilobytes of file.
std::string greyInterlaced16(int side) {
    std::vector<std::vector<png_byte>> rows(side, std::vector<png_byte>(side * 2, 0x80));
    return writePNG(side, side, 16, PNG_COLOR_TYPE_GRAY, true, rows);
}

// A small file of a large 16-bit interlaced picture decodes straight into the texture's bytes:
// nothing twice its size (a 16-bit copy) is allocated on the way.
TEST(Image, SixteenBitInterlacedPicturesTakeNoMoreMemoryThanTheirTexture) {
    const int side = 2048;
    const std::string file = greyInterlaced16(side);
    ASSERT_FALSE(file.empty());
    EXPECT_LT(file.size(), 64u * 1024);
    const long before = peakKilobytes();
    Image image;
    ASSERT_TRUE(image.loadPNG(file));
    ASSERT_EQ(image.width(), side);
    // The shade as the same picture without interlacing decodes.
    std::vector<std::vector<png_byte>> twinRows(1, std::vector<png_byte>(2, 0x80));
    const std::vector<uint8_t> twin = simplifiedRgba(writePNG(1, 1, 16, PNG_COLOR_TYPE_GRAY, false, twinRows));
    ASSERT_EQ(twin.size(), 4u);
    EXPECT_EQ(image.pixel(1000, 1000), (uint32_t(twin[0]) << 24) | (twin[1] << 16) | (twin[2] << 8) | twin[3]);
    const long textureKilobytes = long(side) * side * 4 / 1024;
    EXPECT_LT(peakKilobytes() - before, textureKilobytes + 8 * 1024);
}

// A file without its end chunk is cut short, whichever decoder its kind goes to.
TEST(Image, EveryDecoderRefusesAFileWithoutItsEnd) {
    std::vector<std::vector<png_byte>> rows(4, std::vector<png_byte>(16, 0x40));
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"plain 8-bit RGBA", png8(5, 3, PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, false)},
        {"8-bit RGBA with gamma", png8(5, 3, PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, true)},
        {"16-bit interlaced", greyInterlaced16(8)},
        {"8-bit grey", writePNG(16, 4, 8, PNG_COLOR_TYPE_GRAY, false, rows)},
    };
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { errors.push_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        ASSERT_TRUE(image.loadPNG(c.file));
        ASSERT_EQ(c.file.substr(c.file.size() - 8, 4), "IEND");
        errors.clear();
        EXPECT_FALSE(image.loadPNG(c.file.substr(0, c.file.size() - 12)));
        EXPECT_TRUE(image.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("no IEND chunk"), std::string::npos) << errors[0];
    }
    engine::setLogSink({});
}

TEST(Image, AFailedSaveKeepsThePictureThatWasThere) {
    test_support::TempDir dir;
    const std::string path = dir / "shot.png";
    const Image first(1, 1, {1, 2, 3, 4});
    ASSERT_TRUE(first.savePNG(path));
    for (FileOp op : {FileOp::OpenForWrite, FileOp::Write, FileOp::Sync, FileOp::Rename}) {
        SCOPED_TRACE(fileOpName(op));
        FaultInjectingFileSystem faults;
        faults.failOn(op, 1, ENOSPC);
        {
            ScopedFileSystem use(faults);
            EXPECT_FALSE(Image(2, 1, std::vector<uint8_t>(8, 9)).savePNG(path));
        }
        Image back;
        ASSERT_TRUE(back.loadPNGFile(path));
        EXPECT_EQ(back.data(), first.data());
    }
}

TEST(Image, RefusesBadInput) {
    Image image;
    EXPECT_FALSE(image.loadPNG("definitely not a png"));
    EXPECT_TRUE(image.empty());
    std::string truncated = Image(4, 4, std::vector<uint8_t>(64, 7)).encodePNG();
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(image.loadPNG(truncated));
    EXPECT_FALSE(image.loadPNGFile("/no/such/file.png"));
    Image mismatched(2, 2, std::vector<uint8_t>(3));
    EXPECT_TRUE(mismatched.empty());
    EXPECT_TRUE(mismatched.encodePNG().empty());
}

}  // namespace
}  // namespace engine
