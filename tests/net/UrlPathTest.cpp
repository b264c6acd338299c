// Escaping outside values for URLs and the social server's forms; the addresses an image may come from.

#include <gtest/gtest.h>

#include <string>

#include "net/CommonServerService.h"
#include "net/UrlPath.h"
#include "tests/support/RecordingTransport.h"

namespace {

// Checks the two escapers side by side. Both must work on raw bytes: the pair 0x00 0xFF becomes
// %00%FF, so the input is built with an explicit length, because a plain C string would end at the
// zero byte.
TEST(UrlPath, EscapesEveryByteButTheUnreservedOnes) {
    struct Case {
        // `segment` differs from `escaped` only for "." and "..", which URL resolution would read
        // as the current and the parent directory. Three dots, or dots followed by other bytes,
        // need no such treatment.
        std::string value, escaped, segment;
    } cases[] = {
        {"Az09-._~", "Az09-._~", "Az09-._~"},
        {"a b/c?d#e&f=g+h", "a%20b%2Fc%3Fd%23e%26f%3Dg%2Bh", "a%20b%2Fc%3Fd%23e%26f%3Dg%2Bh"},
        {std::string("\x00\xff", 2), "%00%FF", "%00%FF"},
        {".", ".", "%2E"},
        {"..", "..", "%2E%2E"},
        {"...", "...", "..."},
        {"../x", "..%2Fx", "..%2Fx"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlPath::escape(c.value), c.escaped) << c.value;
        EXPECT_EQ(UrlPath::escapeSegment(c.value), c.segment) << c.value;
    }
}

// Whatever the transport: an image address of another scheme never reaches it.
TEST(UrlPath, ImagesComeOnlyFromHttpOrHttps) {
    const std::string name = "/0123456789abcdef0123456789abcdef.png";
    const struct {
        std::string url;
        bool web;
    } cases[] = {
        {"http://h" + name, true},    {"https://h:8080/p" + name, true}, {"HTTPS://h" + name, true},
        {"file://" + name, false},    {"file:///etc" + name, false},     {"ftp://h" + name, false},
        {"gopher://h" + name, false}, {"httpx://h" + name, false},       {" http://h" + name, false},
        {"//h" + name, false},        {"http:/h" + name, false},         {"h" + name, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlPath::isWebAddress(c.url), c.web);
        // Created anew for each address, so the count below covers this download alone.
        test_support::RecordingTransport transport;
        // The return value and the request count must agree: a refused address gives false and
        // sends nothing.
        EXPECT_EQ(CommonServerService::getInstance()->downloadImage(c.url), c.web);
        EXPECT_EQ(transport.requests.size(), c.web ? 1u : 0u);
    }
}

}  // namespace
