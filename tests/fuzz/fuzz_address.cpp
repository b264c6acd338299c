// An address value from outside: an image URL of a server reply, or an id that becomes part of
// a URL or a form (a recording's battle id, a social id).
// Dictionary: address
//
// The first byte picks the form: 'I' takes the rest as an image URL handed to the image
// download; anything else is a value escaped for a URL. Promises: an image is downloaded only
// from an http or https address, under a name of 32 hex digits and ".png" or ".jpg", directly in
// the writable directory, tested against that name's MD5; an escaped value holds only unreserved characters and "%XX",
// decodes back to the value, and as a path segment is never "." or "..".

#include <string>

#include "net/CommonServerService.h"
#include "net/UrlPath.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/RecordingTransport.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value an escaped text stands for; aborts on anything but unreserved characters and %XX.
std::string unescape(const std::string& escaped) {
    std::string value;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '%') {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                               c == '_' || c == '~' || c == '.';
            FUZZ_CHECK(plain);
            value.push_back(c);
            continue;
        }
        FUZZ_CHECK(i + 2 < escaped.size());
        const int high = hexValue(escaped[i + 1]);
        const int low = hexValue(escaped[i + 2]);
        FUZZ_CHECK(high >= 0 && low >= 0);
        value.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return value;
}

void checkImage(const std::string& url) {
    test_support::RecordingTransport transport;
    const bool asked = CommonServerService::getInstance()->downloadImage(url);
    FUZZ_CHECK(transport.requests.size() == (asked ? 1u : 0u));
    if (!asked) return;
    const test_support::RecordingTransport::Request& request = transport.requests.front();
    const std::string writable = fuzz::kWritable;
    FUZZ_CHECK(request.kind == test_support::RecordingTransport::Kind::Download);
    FUZZ_CHECK(request.url == url);
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme) c = static_cast<char>(c | 0x20);
    FUZZ_CHECK(scheme == "http" || scheme == "https");
    FUZZ_CHECK(request.path.compare(0, writable.size(), writable) == 0);
    const std::string name = request.path.substr(writable.size());
    FUZZ_CHECK(name.size() == 36 && name.find_first_not_of("0123456789abcdef") == 32);
    FUZZ_CHECK(name.substr(32) == ".png" || name.substr(32) == ".jpg");
    FUZZ_CHECK(url.size() > name.size() && url.compare(url.size() - name.size(), name.size(), name) == 0);
    FUZZ_CHECK(url[url.size() - name.size() - 1] == '/');
    FUZZ_CHECK(request.md5 == name.substr(0, 32));
    FUZZ_CHECK(request.maxBytes == CommonServerService::MAX_IMAGE_BYTES);
}

void checkEscapes(const std::string& value) {
    FUZZ_CHECK(unescape(UrlPath::escape(value)) == value);
    const std::string segment = UrlPath::escapeSegment(value);
    FUZZ_CHECK(unescape(segment) == value);
    FUZZ_CHECK(!segment.empty() || value.empty());
    FUZZ_CHECK(segment != "." && segment != "..");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    if (!input.empty() && input[0] == 'I')
        checkImage(std::string(input.substr(1)));
    else
        checkEscapes(std::string(input));
    return 0;
}
