// gzip files.
// Dictionary: gzip
//
// The first byte picks the form: 'D' takes the rest as a raw deflate stream and wraps it in a
// gzip member with the right CRC and length (so mutations reach the inflater rather than the
// check); anything else is taken as the file's bytes. Promises: inflated data stays within the
// cap and inflates again from its own compression; a valid member inflates to exactly its data.

#include <zlib.h>

#include "engine/io/FileUtils.h"
#include "engine/io/Gzip.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::size_t kMaxOutput = 1u << 20;

// The raw deflate stream inflated, when it is one that ends at its last byte within the cap.
std::optional<std::string> inflateRaw(std::string_view deflated) {
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
    std::string out(kMaxOutput, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&stream, Z_FINISH);
    out.resize(out.size() - stream.avail_out);
    const bool whole = rc == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

void appendLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One gzip member around the deflate stream; the trailer is right when `plain` is its data.
std::string gzipMember(std::string_view deflated, const std::optional<std::string>& plain) {
    std::string member("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    member.append(deflated);
    const std::string data = plain.value_or("");
    appendLittleEndian(member, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(data.data()),
                                                                static_cast<uInt>(data.size()))));
    appendLittleEndian(member, static_cast<std::uint32_t>(data.size()));
    return member;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    std::string file(input);
    std::optional<std::string> expected;
    if (!input.empty() && input[0] == 'D') {
        expected = inflateRaw(input.substr(1));
        file = gzipMember(input.substr(1), expected);
    }
    std::string error;
    const std::optional<std::string> inflated = engine::inflateGzip(file, kMaxOutput, &error);
    FUZZ_CHECK(inflated.has_value() == error.empty());
    FUZZ_CHECK(!inflated || engine::isGzipData(file));
    if (expected) FUZZ_CHECK(inflated == expected);
    if (inflated) {
        FUZZ_CHECK(inflated->size() <= kMaxOutput);
        FUZZ_CHECK(engine::inflateGzip(engine::compressGzip(*inflated), kMaxOutput) == inflated);
    }

    // The same bytes read as a file of the writable directory.
    fuzz::freshFiles();
    FUZZ_CHECK(fuzz::files().setFile(std::string(fuzz::kWritable) + "data.gz", file));
    const std::string path = std::string(fuzz::kWritable) + "data.gz";
    FUZZ_CHECK(engine::isGzipFile(path) == engine::isGzipData(file));
    FUZZ_CHECK(engine::inflateGzipFile(path, file.size(), kMaxOutput) == inflated);
    return 0;
}
