#pragma once
// The body of a form post to the game server: "game=" and the application identifier, then
// "&key=value" per key in the endpoint's order, each value URL-encoded as an
// application/x-www-form-urlencoded form encodes it.

#include <cstdint>
#include <string>
#include <string_view>

class FormBody {
public:
    // The identifier needs no encoding and is taken as it is.
    explicit FormBody(std::string_view packageName);

    FormBody& add(std::string_view key, std::string_view value);
    FormBody& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    FormBody& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    // Decimal.
    FormBody& add(std::string_view key, int64_t value);
    FormBody& add(std::string_view key, int value) { return add(key, static_cast<int64_t>(value)); }

    const std::string& str() const { return body_; }

    // Letters, digits and "*-._" stay; a space becomes "+"; every other byte is "%XX" (upper case).
    static std::string encode(std::string_view value);

private:
    std::string body_;
};
