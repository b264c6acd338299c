// Escaping outside values for URLs and the social server's forms.

#include <gtest/gtest.h>

#include <string>

#include "net/UrlPath.h"

namespace {

TEST(UrlPath, EscapesEveryByteButTheUnreservedOnes) {
    struct Case {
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

}  // namespace
