// MD5 of a 1 MiB text and of 64-byte texts, hex digest included, beside OpenSSL's MD5 when built with it.

#include <benchmark/benchmark.h>

#include <string>

#include "base/util/md5.h"

#if QV_BENCH_WITH_OPENSSL
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#endif

namespace {

std::string sampleText(std::size_t bytes) {
    std::string text(bytes, '\0');
    std::uint32_t seed = 12345;
    for (char& c : text) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(' ' + (seed >> 24) % 95);
    }
    return text;
}

void BM_MD5(benchmark::State& state) {
    const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(md5(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MD5)->Arg(64)->Arg(1 << 20);

#if QV_BENCH_WITH_OPENSSL
// The same work as md5(): the digest of the text as 32 lower-case hexadecimal digits.
std::string opensslMd5(const std::string& text) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5_CTX context;
    MD5_Init(&context);
    MD5_Update(&context, text.data(), text.size());
    MD5_Final(digest, &context);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(32, '\0');
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0x0f];
    }
    return hex;
}

void BM_OpenSslMD5(benchmark::State& state) {
    const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
    if (opensslMd5(text) != md5(text)) state.SkipWithError("digests differ");
    for (auto _ : state) benchmark::DoNotOptimize(opensslMd5(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_OpenSslMD5)->Arg(64)->Arg(1 << 20);
#endif

}  // namespace
