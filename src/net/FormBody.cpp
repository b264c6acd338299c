/*
 * Builds a form body by appending to one string, in call order; values are encoded, while keys go
 * in unchanged and must need no encoding.
 */
#include "net/FormBody.h"

namespace {

bool staysAsItIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

FormBody::FormBody(std::string_view packageName) : body_("game=") { body_.append(packageName); }

FormBody& FormBody::add(std::string_view key, std::string_view value) {
    body_.push_back('&');
    body_.append(key);
    body_.push_back('=');
    body_.append(encode(value));
    return *this;
}

FormBody& FormBody::add(std::string_view key, int64_t value) { return add(key, std::to_string(value)); }

std::string FormBody::encode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // Unsigned, because a negative char would shift to a negative index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (staysAsItIs(c)) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            // High half first: byte 0xC3 gives index 12, then 3, hence "%C3"; UTF-8 text is
            // encoded byte by byte.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    return out;
}
