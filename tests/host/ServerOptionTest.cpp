/*
 * Feeds host::parseHostOptions a table of --server values and checks the origin it stores, or its
 * refusal, and then the cases with no option and with no value.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(HostOptions, ServerTakesAnOriginWithoutAPath) {
    std::string error;
    struct Case {
        const char* value;
        const char* server;  // nullptr: refused
    } cases[] = {
        {"http://127.0.0.1:8087", "http://127.0.0.1:8087"},
        {"https://localhost:9/", "https://localhost:9"},
        {"http://127.0.0.1:8087/commonserver/service/", nullptr},
        {"ftp://127.0.0.1", nullptr},
        {"127.0.0.1:8087", nullptr},
        {"http://", nullptr},
        {"http://user@127.0.0.1", nullptr},
        {"http://127.0.0.1:99999", nullptr},
        {"http://127.0.0.1:0", nullptr},
        {"http://127.0.0.1:", nullptr},
        {"http://127.0.0.1:80x", nullptr},
        {"http://:8087", nullptr},
        {"http://127.0.0.1:65535", "http://127.0.0.1:65535"},
        {"http://[::1]:8087", "http://[::1]:8087"},
        {"http://[::1]", "http://[::1]"},
    };
    for (const Case& c : cases) {
        // The option and its value are two separate arguments, as on a command line.
        auto o = host::parseHostOptions({"--server", c.value}, &error);
        ASSERT_EQ(o.has_value(), c.server != nullptr) << c.value;
        // The assertion above has ended the test on a mismatch, so a parsed result here means
        // c.server is not null and can be compared as text.
        if (o) {
            EXPECT_EQ(o->server, c.server) << c.value;
        }
    }
    EXPECT_TRUE(host::parseHostOptions({}, &error)->server.empty());
    // An option that ends the list without its value is refused, not read as an empty origin.
    EXPECT_FALSE(host::parseHostOptions({"--server"}, &error).has_value());
}

}  // namespace
