#pragma once
// Values from outside (server replies, social ids) that become part of a URL or a form.

#include <string>
#include <string_view>

namespace UrlPath {

// Letters, digits and "-._~" stay, every other byte is "%XX" (upper case).
std::string escape(std::string_view value);

// One path segment, escaped as above, so that the value can neither leave its segment ("/",
// "..") nor start a query or fragment.
std::string escapeSegment(std::string_view value);

// An address the game may fetch: "http://" or "https://" (either in any case) and a host, so that
// an address from outside never reaches a file or another scheme whatever the transport.
bool isWebAddress(std::string_view url);

}  // namespace UrlPath
