/*
 * Recognises, unpacks and packs gzip data through zlib, in memory or on files located through
 * FileUtils. Both directions run the same kind of loop: feed what is left of the input, drain a
 * stack buffer into a growing string, drop what zlib consumed. Failures while unpacking come back
 * as nullopt with a short reason passed through fail. The file variants wrap the in-memory ones
 * with reading or an atomic write.
 */
#include "engine/io/Gzip.h"

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FileUtils.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

// zlib's window bits for gzip framing only.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;

// The error pointer may be null; the reason is then dropped and nullopt is still returned.
std::optional<std::string> fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

bool allZero(std::string_view data) {
    return std::all_of(data.begin(), data.end(), [](char c) { return c == 0; });
}

}  // namespace

bool isGzipData(std::string_view data) {
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

bool isGzipFile(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) return false;
    // Two bytes are enough for the test; a shorter file gives a shorter prefix, which isGzipData
    // refuses by its size.
    auto head = FileSystem::current().readPrefix(full, 2);
    return head && isGzipData(*head);
}

std::optional<std::string> inflateGzip(std::string_view data, std::size_t maxOutput, std::string* error) {
    if (!isGzipData(data)) return fail(error, "not gzip data");
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return fail(error, "inflater unavailable");
    std::string out;
    std::string_view rest = data;
    char buffer[kChunk];
    const char* reason = nullptr;
    bool memberDone = false;
    while (!reason) {
        // zlib counts input in uInt, so a view longer than UINT_MAX goes in by pieces; next_in is
        // set anew from rest each round.
        const std::size_t feed = std::min<std::size_t>(rest.size(), UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        stream.avail_in = static_cast<uInt>(feed);
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = static_cast<uInt>(sizeof buffer);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - stream.avail_out;
        const std::size_t consumed = feed - stream.avail_in;
        rest.remove_prefix(consumed);
        // out never exceeds maxOutput, so the subtraction cannot wrap. With a cap of 100000, a
        // first full buffer of 65536 leaves 34464; a second round yielding 40000 bytes is refused
        // before it is appended.
        if (produced > maxOutput - out.size()) {
            reason = "inflated data larger than allowed";
            break;
        }
        out.append(buffer, produced);
        if (rc == Z_STREAM_END) {
            memberDone = true;
            // Another member may follow; zero padding after the last one is tolerated.
            if (rest.empty() || allZero(rest)) break;
            if (!isGzipData(rest)) {
                reason = "trailing bytes after the gzip data";
                break;
            }
            // inflateReset keeps the gzip window bits and readies the stream for the next member.
            // out goes on growing, so the cap covers all members together.
            inflateReset(&stream);
            memberDone = false;
            continue;
        }
        if (rc == Z_OK) continue;
        // zlib reports Z_BUF_ERROR when it can make no progress; with the input used up, the
        // member lacks its end.
        if (rc == Z_BUF_ERROR && rest.empty()) {
            reason = "gzip data truncated";
        } else if (rc == Z_BUF_ERROR && (produced > 0 || consumed > 0)) {
            continue;
        } else {
            reason = "corrupt gzip data";
        }
    }
    inflateEnd(&stream);
    if (!reason && !memberDone) reason = "gzip data truncated";
    if (reason) return fail(error, reason);
    return out;
}

std::optional<std::string> inflateGzipFile(const std::string& path, std::size_t maxInput, std::size_t maxOutput,
                                           std::string* error) {
    auto data = FileUtils::getInstance().getContents(path, maxInput);
    if (!data) return fail(error, "file missing, unreadable or too large");
    auto out = inflateGzip(*data, maxOutput, error);
    if (!out) QV_LOGW("cannot inflate %s: %s", path.c_str(), error ? error->c_str() : "failed");
    return out;
}

std::string compressGzip(std::string_view data, int level) {
    z_stream stream{};
    if (level < -1 || level > 9) level = -1;
    if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        QV_LOGE("gzip compressor unavailable");
        return {};
    }
    std::string out;
    std::string_view rest = data;
    char buffer[kChunk];
    int rc = Z_OK;
    do {
        const std::size_t feed = std::min<std::size_t>(rest.size(), UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        stream.avail_in = static_cast<uInt>(feed);
        // Z_FINISH goes only with the last piece, as it makes deflate end the member and write its
        // trailer.
        const int flush = feed == rest.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that more is pending, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = static_cast<uInt>(sizeof buffer);
            rc = deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
        rest.remove_prefix(feed - stream.avail_in);
    } while (rc != Z_STREAM_END && rc != Z_STREAM_ERROR);
    deflateEnd(&stream);
    return out;
}

WriteResult writeGzipFile(const std::string& path, std::string_view data) {
    const std::string packed = compressGzip(data);
    // Even empty data packs to a header and a trailer, so an empty result means the compressor
    // failed; the target file is then not touched.
    if (packed.empty()) return WriteResult{WriteStep::Write, 0};
    return FileUtils::getInstance().writeFile(path, packed);
}

}  // namespace engine
