#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/AtomicWrite.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
// The largest side a texture can have on the phones the game runs on; a larger picture is
// refused before anything is allocated for it.
constexpr uint64_t kMaxSide = 4096;
constexpr uint64_t kMaxPixels = kMaxSide * kMaxSide;
// Deflate never expands its input more than about 1032 times (two bits per 258-byte match).
constexpr uint64_t kMaxDeflateRatio = 1032;

uint32_t bigEndian32(std::string_view bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

int channelsOf(uint8_t colorType) {
    switch (colorType) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
    }
    return 0;
}

// Walks the chunk list before libpng sees it, so that neither a chunk length nor the picture
// size that the header claims can make the decoder allocate more than the bytes can hold. An
// empty result lets libpng go on (and judge everything else); otherwise it says why not.
std::string chunkFault(std::string_view bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || bytes.substr(0, 8) != std::string_view(kSignature, 8)) return {};
    uint64_t rowBytes = 0, width = 0, height = 0, imageData = 0;
    bool sawHeader = false, sawEnd = false;
    size_t at = 8;
    while (bytes.size() - at >= 8) {
        const uint32_t length = bigEndian32(bytes, at);
        const std::string type(bytes.substr(at + 4, 4));
        if (length > 0x7fffffffu || uint64_t(length) + 12 > bytes.size() - at) {
            return "chunk " + type + " declares " + std::to_string(length) + " bytes, more than the " +
                   std::to_string(bytes.size()) + "-byte file holds";
        }
        if (type == "IHDR" && sawHeader) return "IHDR given twice";  // the decoder would size by the first
        if (type == "IHDR") sawHeader = true;
        if (type == "IHDR" && length == 13) {
            const uint64_t bitsPerPixel = uint64_t(uint8_t(bytes[at + 16])) * channelsOf(uint8_t(bytes[at + 17]));
            // Whole bytes per row, and the filter byte in front of each.
            rowBytes = (bigEndian32(bytes, at + 8) * bitsPerPixel + 7) / 8 + 1;
            width = bigEndian32(bytes, at + 8);
            height = bigEndian32(bytes, at + 12);
        } else if (type == "IDAT") {
            imageData += length;
        } else if (type == "IEND") {
            sawEnd = true;
            break;
        }
        at += 12 + size_t(length);
    }
    // Every decoder takes a file without its end as cut short.
    if (sawHeader && !sawEnd) return "no IEND chunk: the file is cut short";
    // At least rowBytes * height bytes come out of the image data, whatever the interlacing.
    const uint64_t mostPixelBytes = (imageData + 1) * kMaxDeflateRatio;
    if (rowBytes > 0 && height > mostPixelBytes / rowBytes) {
        return "the header claims " + std::to_string(height) + " rows of " + std::to_string(rowBytes) +
               " bytes, more than " + std::to_string(imageData) + " bytes of image data can hold";
    }
    if (width > kMaxSide || height > kMaxSide) {
        return "the header claims " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than a texture can hold (" + std::to_string(kMaxSide) + " a side)";
    }
    return {};
}
// An interlaced picture of 16 bits a channel: libpng's simplified reader, asked for 8-bit output,
// decodes such pictures with rows off, so they go through the row reader.
bool isInterlaced16(std::string_view bytes) {
    return bytes.size() >= 29 && bytes.substr(12, 4) == "IHDR" && uint8_t(bytes[24]) == 16 && uint8_t(bytes[28]) == 1;
}

// 8-bit RGB or RGBA, not interlaced, with no chunk that changes its colours (transparency, gamma,
// chromaticities, a colour profile, significant bits): the file's bytes are the pixels that the
// simplified reader gives, so such a picture is read row by row straight into place.
bool isPlainRgb8(std::string_view bytes) {
    if (bytes.size() < 33 || bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
        bytes.substr(12, 4) != "IHDR")
        return false;
    const uint8_t depth = uint8_t(bytes[24]), colorType = uint8_t(bytes[25]), interlace = uint8_t(bytes[28]);
    if (depth != 8 || (colorType != 2 && colorType != 6) || interlace != 0) return false;
    for (size_t at = 8; bytes.size() - at >= 8;) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT") return true;
        if (type == "tRNS" || type == "gAMA" || type == "cHRM" || type == "iCCP" || type == "sBIT") return false;
        at += 12 + size_t(bigEndian32(bytes, at));
        if (at > bytes.size()) return false;
    }
    return false;
}

// What the decoder's callbacks reach; it lives outside the frame that libpng's errors jump back to.
struct PngReader {
    std::string_view bytes;
    size_t at = 0;
    std::vector<png_bytep> rows;
    char message[160] = "";
    std::jmp_buf failed;
};

// Sets the conversions of an isPlainRgb8 picture to 8-bit RGBA: an opaque alpha after RGB. The
// chunks' CRCs guard the image data, so zlib's own checksum of it is not computed a second time.
void convertPlainRgb8(png_structp png, png_infop info) {
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

// Sets the conversions of an isInterlaced16 picture to the 8-bit RGBA that the simplified reader
// gives for the same picture without interlacing: grey spread to RGB, transparency to alpha, and
// the samples, linear unless a gamma chunk says otherwise, encoded for sRGB.
void convertInterlaced16(png_structp png, png_infop info) {
    const png_byte colorType = png_get_color_type(png, info);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    png_fixed_point fileGamma = PNG_GAMMA_LINEAR;
    png_get_gAMA_fixed(png, info, &fileGamma);
    png_set_gamma_fixed(png, PNG_DEFAULT_sRGB, fileGamma);
    png_set_scale_16(png);
    png_set_interlace_handling(png);
}

// Decodes with libpng's row reader, the conversions set by `convert`, straight into rgba
// (width x height x 4): nothing else of the picture's size is allocated. False (reason in the
// reader) on any fault.
bool readRgba8(PngReader& reader, void (*convert)(png_structp, png_infop), std::vector<uint8_t>& rgba, uint32_t& width,
               uint32_t& height) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &reader,
        [](png_structp p, png_const_charp message) {
            auto* r = static_cast<PngReader*>(png_get_error_ptr(p));
            std::snprintf(r->message, sizeof r->message, "%s", message);
            std::longjmp(r->failed, 1);
        },
        [](png_structp, png_const_charp) {});
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(reader.failed)) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, size_t size) {
        auto* r = static_cast<PngReader*>(png_get_io_ptr(p));
        if (r->bytes.size() - r->at < size) png_error(p, "the file ends early");
        std::memcpy(out, r->bytes.data() + r->at, size);
        r->at += size;
    });
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    convert(png, info);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row size");
    rgba.resize(size_t(width) * height * 4);
    reader.rows.resize(height);
    for (uint32_t y = 0; y < height; ++y) reader.rows[y] = rgba.data() + size_t(y) * width * 4;
    png_read_image(png, reader.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    if (width_ < 0 || height_ < 0 || rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
        QV_LOGE("Image: %dx%d does not match %zu bytes", width, height, rgba_.size());
        width_ = height_ = 0;
        rgba_.clear();
    }
}

bool Image::loadPNG(std::string_view bytes) {
    width_ = height_ = 0;
    rgba_.clear();
    if (const std::string fault = chunkFault(bytes); !fault.empty()) {
        QV_LOGE("Image: PNG refused: %s", fault.c_str());
        return false;
    }
    const bool plain = isPlainRgb8(bytes);
    if (plain || isInterlaced16(bytes)) {
        PngReader reader;
        reader.bytes = bytes;
        std::vector<uint8_t> pixels;
        uint32_t width = 0, height = 0;
        if (!readRgba8(reader, plain ? convertPlainRgb8 : convertInterlaced16, pixels, width, height)) {
            QV_LOGE("Image: PNG decoding failed (%s)", reader.message);
            return false;
        }
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
        rgba_ = std::move(pixels);
        return true;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        QV_LOGE("Image: not a readable PNG (%s)", image.message);
        return false;
    }
    if (static_cast<uint64_t>(image.width) * image.height > kMaxPixels) {
        QV_LOGE("Image: PNG of %ux%u is too large", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        QV_LOGE("Image: PNG decoding failed (%s)", image.message);
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    rgba_ = std::move(pixels);
    return true;
}

bool Image::loadPNGFile(const std::string& path) {
    std::optional<std::string> bytes = FileUtils::getInstance().getContents(path);
    if (!bytes) {
        QV_LOGE("Image: cannot read %s", path.c_str());
        width_ = height_ = 0;
        rgba_.clear();
        return false;
    }
    return loadPNG(*bytes);
}

std::string Image::encodePNG() const {
    if (empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows at a low zlib level: about twice the bytes, but reading it back is several
    // times faster (a 1280x720 picture in under 2 ms instead of 11-16), and the package's pictures
    // are read at every start.
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba_.data(), 0, nullptr)) {
        QV_LOGE("Image: PNG encoding failed (%s)", image.message);
        return {};
    }
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba_.data(), 0, nullptr)) {
        QV_LOGE("Image: PNG encoding failed (%s)", image.message);
        return {};
    }
    out.resize(size);
    return out;
}

bool Image::savePNG(const std::string& path) const {
    std::string bytes = encodePNG();
    if (bytes.empty()) return false;
    // A failed write keeps the picture that was there before.
    const WriteResult written = writeFileAtomically(path, bytes);
    if (!written) {
        QV_LOGE("Image: cannot write %s (%s: %s)", path.c_str(), writeStepName(written.failedStep),
                written.error ? std::strerror(written.error) : "no error code");
        return false;
    }
    return true;
}

uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace engine
